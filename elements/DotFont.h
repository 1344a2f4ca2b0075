#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The panel's three built-in dot fonts, for the codes 32 to 127:
//   index 0: 8 dots high, 6 wide;  index 1: 12 high, 6 wide;  index 2: 16 high, 8 wide.
// Each table holds 96 glyphs in code order, one byte per row from the top,
// bit 7 the leftmost column. Only the codes 32 to 126 are ever drawn.

constexpr int kDotFontCount = 3;
constexpr int kDotFontFirstCode = 32;
constexpr int kDotFontGlyphCount = 96;

// 0, 1 or 2 for the pixel sizes 8, 12 and 16; -1 for any other size.
int DotFontIndex(int a_PixelSize);
int DotFontWidth(int a_Index);
int DotFontHeight(int a_Index);
const unsigned char* DotFontTable(int a_Index);

// Draws a_Text with dot font a_Index: character i has its top left at
// (rect left + i * width, rect top); characters outside 32..126 leave their
// cell empty; only ink dots inside a_Rect are painted.
void DrawDotFontText(QPainter& a_Painter, const QRect& a_Rect, const QString& a_Text,
                     const QColor& a_Colour, int a_Index);
