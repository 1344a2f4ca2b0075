#pragma once

#include "CObject.h"
#include "Types.h"

#include <QString>

// One state of a dynamic text: the register value, as the user typed it in
// the item's data mode, and the text shown while the register holds it.
class CTextItem : public CObject
{
    DECLARE_SERIAL(CTextItem)

public:
    CTextItem() = default;

    virtual CTextItem* Clone() const;
    virtual void CopyFrom(const CTextItem& a_Source);

    // Radix of the value text: 0 octal, 1 decimal, 2 hexadecimal, 3 signed.
    UINT GetDataMode() const { return m_DataMode; }
    void SetDataMode(UINT a_DataMode) { m_DataMode = a_DataMode; }

    const QString& GetValueText() const { return m_ValueText; }
    // An empty value text clears the display text too: a state without a
    // value shows nothing.
    void SetValueText(const QString& a_ValueText);
    // The value text read in the item's data mode.
    qint64 GetValue() const;

    const QString& GetDisplayText() const { return m_DisplayText; }
    void SetDisplayText(const QString& a_DisplayText) { m_DisplayText = a_DisplayText; }

    // Version, display text, data mode, value text.
    void Serialize(CArchive& ar) override;

private:
    UINT m_DataMode = 1;
    QString m_ValueText;
    QString m_DisplayText;
};
