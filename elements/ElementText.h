#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

// What the static and the dynamic text share: one line of text in one of
// five heights, drawn with the panel's built-in dot font or with a Windows
// font rendered into dots.

constexpr int kTextSizeCount = 5;
constexpr quint32 kDefaultTextSize = 2;

// 8, 12, 16, 24 or 32 dots; an index outside the table (a damaged file)
// counts as the default 16.
int TextPixelHeight(quint32 a_SizeIndex);
// Sizes 8, 12 and 16 have a built-in dot font; 24 and 32 have none.
bool TextSizeHasBuiltinFont(quint32 a_SizeIndex);
// Always at 8 dots, at 12 and 16 when the flag asks for it, never above.
bool TextUsesBuiltinFont(quint32 a_SizeIndex, quint32 a_UseBuiltin);

// The font a text element measures and draws with: the dot font of its
// height, or the process's font of that height in the face (see
// CFontSizeCache).
struct ElementTextFont
{
    const QString& faceName;
    int pixelHeight;
    bool builtin;

    // Width in dots: the dot font's cell width per character, or the text's
    // extent in the face (0 when the face gives no font of that height).
    int TextWidth(const QString& a_Text) const;
    // Drops the text's last characters while it is wider than a_Width dots;
    // true when it dropped any.
    bool TruncateToWidth(QString& a_Text, int a_Width) const;
    // The element's picture in LCD colours: a_Size dots of background with
    // a_Text in ink, its first cell at (a_X, 0). Reversed, the text's own
    // cells are ink with the text in the background colour, as the panel
    // inverts a text glyph by glyph.
    QImage Render(QSize a_Size, int a_X, const QString& a_Text, bool a_Reverse) const;
};
