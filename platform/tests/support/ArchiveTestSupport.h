#pragma once

#include "CArchive.h"

#include <QBuffer>
#include <QByteArray>

#include <functional>

// Bytes written by a storing archive.
QByteArray StoreBytes(const std::function<void(CArchive&)>& a_Write);

// Runs a_Read on a loading archive over a_Bytes.
void LoadBytes(const QByteArray& a_Bytes, const std::function<void(CArchive&)>& a_Read);

// Bytes from hex text; spaces are ignored.
QByteArray Hex(const char* a_Text);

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
