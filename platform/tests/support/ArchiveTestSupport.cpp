#include "ArchiveTestSupport.h"

IMPLEMENT_SERIAL(CTestItem, CObject, 3)
IMPLEMENT_SERIAL(CTestOther, CObject, 1)

int CTestItem::s_Alive = 0;

void CTestItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_Value;
    else
        ar >> m_Value;
}

QByteArray StoreBytes(const std::function<void(CArchive&)>& a_Write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    a_Write(ar);
    ar.Close();
    return buffer.data();
}

void LoadBytes(const QByteArray& a_Bytes, const std::function<void(CArchive&)>& a_Read)
{
    QByteArray copy = a_Bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    a_Read(ar);
}

QByteArray Hex(const char* a_Text)
{
    return QByteArray::fromHex(QByteArray(a_Text).replace(' ', ""));
}

void RegisterTestClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CTestItem));
    CRuntimeClass::Register(RUNTIME_CLASS(CTestOther));
}
