/*
 * Finds a built-in dot font by pixel size and paints text from its glyph bytes, one point per ink
 * dot. A caller gets an index from DotFontIndex and hands it to the other functions, which index
 * kFonts with it unchecked, so a -1 has to be caught before that.
 */
#include "DotFont.h"

#include "DotFontTables.h"
#include "TextUtils.h"

#include <QPainter>

namespace {

struct DotFontInfo
{
    int pixelSize;
    int width;
    int height;
    const unsigned char* table;
};

constexpr DotFontInfo kFonts[kDotFontCount] = {
    {8, 6, 8, kDotFont6x8},
    {12, 6, 12, kDotFont6x12},
    {16, 8, 16, kDotFont8x16},
};

} // namespace

int DotFontIndex(int a_PixelSize)
{
    for (int i = 0; i < kDotFontCount; ++i)
        if (kFonts[i].pixelSize == a_PixelSize)
            return i;
    return -1;
}

int DotFontWidth(int a_Index) { return kFonts[a_Index].width; }
int DotFontHeight(int a_Index) { return kFonts[a_Index].height; }
const unsigned char* DotFontTable(int a_Index) { return kFonts[a_Index].table; }

void DrawDotFontText(QPainter& a_Painter, const QRect& a_Rect, const QString& a_Text,
                     const QColor& a_Colour, int a_Index)
{
    const DotFontInfo& font = kFonts[a_Index];
    a_Painter.save();
    a_Painter.setPen(a_Colour);
    for (qsizetype i = 0; i < a_Text.size(); ++i) {
        if (!IsVisibleAscii(a_Text[i]))
            continue;
        const char16_t code = a_Text[i].unicode();
        // Glyphs lie in code order with one byte per row: 'A' (65) in the 16-dot font starts at
        // (65 - 32) * 16 = 528.
        const unsigned char* glyph = font.table + (code - kDotFontFirstCode) * font.height;
        const int left = a_Rect.left() + int(i) * font.width;
        for (int row = 0; row < font.height; ++row) {
            for (int column = 0; column < font.width; ++column) {
                // A font 6 dots wide tests bits 7 to 2; the two low bits of its row bytes are not
                // read.
                if (!(glyph[row] & (0x80u >> column)))
                    continue;
                const QPoint dot(left + column, a_Rect.top() + row);
                if (a_Rect.contains(dot))
                    a_Painter.drawPoint(dot);
            }
        }
    }
    a_Painter.restore();
}
