/*
 * Implements the archive tests' helpers: hex text to bytes, the cause of a failed load, and two
 * serializable classes. Tests must register those classes before loading objects by name.
 */
#include "ArchiveTestSupport.h"

// The schema number is stored with the class, so the expected bytes in the tests contain 0300.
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

CArchiveException::Cause LoadFailure(const QByteArray& a_Bytes, const std::function<void(CArchive&)>& a_Read)
{
    try {
        LoadArchive(a_Bytes, a_Read);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

void RegisterTestClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CTestItem));
    CRuntimeClass::Register(RUNTIME_CLASS(CTestOther));
}
