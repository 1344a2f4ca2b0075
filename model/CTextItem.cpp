/*
 * Holds one text state; its number is not kept but parsed from the value text on each GetValue
 * call.
 */
#include "CTextItem.h"

#include "CArchive.h"
#include "DataModeText.h"

IMPLEMENT_SERIAL(CTextItem, CObject, 0)

namespace {
constexpr DWORD kVersion = 1;
}

CTextItem* CTextItem::Clone() const
{
    auto* copy = new CTextItem;
    copy->CopyFrom(*this);
    return copy;
}

void CTextItem::CopyFrom(const CTextItem& a_Source)
{
    m_DataMode = a_Source.m_DataMode;
    m_ValueText = a_Source.m_ValueText;
    m_DisplayText = a_Source.m_DisplayText;
}

void CTextItem::SetValueText(const QString& a_ValueText)
{
    m_ValueText = a_ValueText;
    // Only this setter clears the display text; CopyFrom and Serialize take over both texts as
    // they are.
    if (m_ValueText.isEmpty())
        m_DisplayText.clear();
}

qint64 CTextItem::GetValue() const
{
    // Changing the mode changes the value: "10" is 8 in mode 0, 10 in mode 1 and 16 in mode 2.
    return ParseByDataModeRaw(m_ValueText, m_DataMode);
}

void CTextItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_DisplayText << m_DataMode << m_ValueText;
    } else {
        DWORD version = 0;
        ar >> version >> m_DisplayText >> m_DataMode >> m_ValueText;
    }
}
