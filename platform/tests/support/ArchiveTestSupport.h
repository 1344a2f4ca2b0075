#pragma once

#include "ArchiveBytes.h"
#include "CArchive.h"

#include <QByteArray>

// Bytes from hex text; spaces are ignored.
QByteArray Hex(const char* a_Text);

// Why reading a_Bytes with a_Read failed; none when it did not.
CArchiveException::Cause LoadFailure(const QByteArray& a_Bytes, const std::function<void(CArchive&)>& a_Read);

// A small serializable class for archive tests: one DWORD field.
class CTestItem : public CObject
{
    DECLARE_SERIAL(CTestItem)
public:
    CTestItem() { ++s_Alive; }
    explicit CTestItem(DWORD a_Value) : m_Value(a_Value) { ++s_Alive; }
    void Serialize(CArchive& ar) override;
    DWORD m_Value = 0;
    static int s_Alive;
    ~CTestItem() override { --s_Alive; }
    CTestItem(const CTestItem&) = delete;
};

// Another class, unrelated to CTestItem, with no fields.
class CTestOther : public CObject
{
    DECLARE_SERIAL(CTestOther)
};

void RegisterTestClasses();
