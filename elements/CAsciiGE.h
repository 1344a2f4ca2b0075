#pragma once

#include "CAddr.h"
#include "CGraphElement.h"
#include "ElementText.h"

#include <QString>

// A fixed number of characters read from consecutive registers, shown with
// the glyphs of the visible ASCII characters (codes 32 to 126), which the
// image carries once per size. The designer shows a row of "A". Heights 8,
// 12 and 16 use the built-in dot font, 24 and 32 the Song face.
class CAsciiGE : public CGraphElement
{
    DECLARE_SERIAL(CAsciiGE)

public:
    static constexpr quint32 kDefaultCount = 3;

    CAsciiGE();

    void Serialize(CArchive& ar) override;
    CGraphElement* Clone() const override;
    void CopyFrom(const CGraphElement& a_Source) override;
    void Compile(CByteArray& a_Image) override;
    void Draw(QPainter& a_Painter) override;
    void RevalidateAddresses() override;
    void SwapPorts(int a_PortA, int a_PortB) override;

    // Stores the size index, then RecalcSize.
    void SetFontSize(quint32 a_Size);
    // Stores the count; the address then spans the registers that hold that
    // many characters (two a word).
    void SetCharCount(quint32 a_Count);
    // "A" repeated character-count times (at most as many as a panel is
    // dots wide).
    QString GetSampleText() const;
    // Height of the size; width of the sample text in that font.
    void RecalcSize();
    // The 95 characters of codes 32 to 126, in code order.
    static QString GlyphSet();

    CAddr m_Addr;
    quint32 m_Size = kDefaultTextSize;
    quint32 m_CharCount = kDefaultCount;

private:
    // The size index; one outside the table (a damaged file) counts as the
    // default.
    quint32 UsedSize() const;
    // The address's length in words for the count: two characters a word, an
    // even number of words for any register that is not a word register.
    void FitAddrLength();
    ElementTextFont TextFont() const;
    quint32 CompileGlyphSet(CByteArray& a_Image);
};
