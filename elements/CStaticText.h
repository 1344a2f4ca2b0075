#pragma once

#include "CGraphElement.h"
#include "ElementText.h"

#include <QString>

// A fixed line of text in one of five heights, drawn with the panel's
// built-in dot font or with a Windows font rendered into dots. Its size
// always follows from its text and font.
class CStaticText : public CGraphElement
{
    DECLARE_SERIAL(CStaticText)

public:
    static constexpr int kSizeCount = kTextSizeCount;

    CStaticText();

    void Serialize(CArchive& ar) override;
    CGraphElement* Clone() const override;
    void CopyFrom(const CGraphElement& a_Source) override;
    void Compile(CByteArray& a_Image) override;
    void Draw(QPainter& a_Painter) override;

    const QString& GetText() const { return m_Text; }
    void SetText(const QString& a_Text);
    quint32 GetFontSize() const { return m_Size; }
    void SetFontSize(quint32 a_Size);
    const QString& GetFontName() const { return m_FontName; }
    void SetFontName(const QString& a_FontName);
    quint32 GetUseBuiltinFont() const { return m_UseBuiltin; }
    void SetUseBuiltinFont(quint32 a_UseBuiltin);

    // Sizes 8, 12 and 16 have a built-in dot font; 24 and 32 have none.
    bool HasBuiltinFontForSize() const;
    // Always at 8 dots, at 12 and 16 when the flag asks for it, never above.
    bool UsesBuiltinFont() const;
    // 8, 12, 16, 24 or 32; an index outside the table (a damaged file) counts
    // as the default 16.
    int GetPixelHeight() const;
    // Height from the size; width from the text in the chosen font.
    void RecalcSize();
    // Drops the text's last characters while it is wider than the panel;
    // true when it dropped any.
    bool TruncateToScreenWidth(QString& a_Text);

    QString m_Text;
    quint32 m_Size = 2;
    quint32 m_Reserved = 0;  // copied and kept in the project file
    QString m_FontName;
    quint32 m_UseBuiltin = 0;

private:
    ElementTextFont TextFont() const;
    quint32 CompileTextList(CByteArray& a_Image);
};
