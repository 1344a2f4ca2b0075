#pragma once

#include "CAddr.h"
#include "CGraphElement.h"
#include "CTextItem.h"
#include "ElementText.h"

#include <QList>
#include <QString>

#include <array>
#include <map>

// A text chosen at run time by the value of a word register: up to 256
// states, each pairing a value with the text shown while the register holds
// it. Font rules and heights are those of the static text; the element is as
// wide as the widest state text and shows its text left, right or centred.
class CDynamicText : public CGraphElement
{
    DECLARE_SERIAL(CDynamicText)

public:
    static constexpr int kSizeCount = kTextSizeCount;
    static constexpr int kStateCount = 256;
    // The panel counts a text list's entries in one byte.
    static constexpr int kMaxCompiledStates = 255;

    // The project's alignment codes. The image numbers them differently
    // (CompiledAlignBits).
    enum Align : quint32 { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

    CDynamicText();

    void Serialize(CArchive& ar) override;
    CGraphElement* Clone() const override;
    void CopyFrom(const CGraphElement& a_Source) override;
    void Compile(CByteArray& a_Image) override;
    void Draw(QPainter& a_Painter) override;
    void RevalidateAddresses() override;
    void SwapPorts(int a_PortA, int a_PortB) override;

    quint32 GetFontSize() const { return m_Size; }
    void SetFontSize(quint32 a_Size);
    const QString& GetFontName() const { return m_FontName; }
    void SetFontName(const QString& a_FontName);
    quint32 GetUseBuiltinFont() const { return m_UseBuiltin; }
    void SetUseBuiltinFont(quint32 a_UseBuiltin);
    quint32 GetAlign() const { return m_Align; }
    void SetAlign(quint32 a_Align) { m_Align = a_Align; }

    // State a_Number, 1 to 256.
    CTextItem& GetState(int a_Number) { return m_States[size_t(a_Number - 1)]; }
    const CTextItem& GetState(int a_Number) const { return m_States[size_t(a_Number - 1)]; }

    bool HasBuiltinFontForSize() const;
    bool UsesBuiltinFont() const;
    int GetPixelHeight() const;
    // Height from the size; width of the widest state text.
    void RecalcSize();
    // The widest state text in dots.
    int MeasureTexts();
    // Drops the text's last characters while it is wider than the panel in
    // this element's font; true when it dropped any.
    bool TruncateToScreenWidth(QString& a_Text) const;

    // The highest value of the states with a value text; -1 when none has
    // one.
    qint64 GetMaxStateValue() const;
    // Empties every state whose value is above a_Limit.
    void ClearStatesAbove(qint64 a_Limit);
    // True when state a_Number may take a_Value and the states still hold no
    // more distinct values than the image counts.
    bool HasRoomForValue(int a_Number, qint64 a_Value) const;
    // With the built-in font in use, keeps only the characters 32..126 of
    // every state text.
    void FilterTextsForBuiltinFont();
    bool HasDoubleByteText() const;
    // The text of the first state with a non-empty text; empty when none.
    QString GetShownText() const;

    // Enters each distinct value of the states with a value text, the lowest
    // state number winning, up to the 255 the panel holds; gives the numbers
    // of the states whose values did not fit.
    QList<int> BuildValueMap();

    // Image bits 5-6 of an alignment code: 0 left, 1 centre, 2 right; a code
    // outside the three counts as left.
    static quint8 CompiledAlignBits(quint32 a_Align);
    // Where a text of a_TextWidth dots starts in a_Width dots.
    static int AlignedX(quint32 a_Align, int a_Width, int a_TextWidth);

    std::map<qint32, QString> m_ValueMap;
    quint32 m_Size = kDefaultTextSize;
    quint32 m_Reserved = 0;  // copied and kept in the project file
    QString m_FontName;
    quint32 m_UseBuiltin = 0;
    quint32 m_Align = AlignLeft;
    CAddr m_Addr;

private:
    ElementTextFont TextFont() const;
    quint8 AttributeFlags() const;
    quint32 CompileTexts(CByteArray& a_Image);

    std::array<CTextItem, kStateCount> m_States;
};
