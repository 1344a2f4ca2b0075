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

QByteArray Hex(const char* a_Text)
{
    return QByteArray::fromHex(QByteArray(a_Text).replace(' ', ""));
}

void RegisterTestClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CTestItem));
    CRuntimeClass::Register(RUNTIME_CLASS(CTestOther));
}
