/*
 * Fills one glyph with its size and packed monochrome rows, taken either from a built-in dot table
 * or from a character drawn in an installed font. Both ways pass through SetSize, which derives
 * the row and total byte counts, before they replace the rows. Table glyphs are copied row by row,
 * while font glyphs are drawn in ink on paper in a temporary image and read back as bits.
 */
#include "CGlyphBitmap.h"

#include "BitmapBytes.h"
#include "CFontSizeCache.h"
#include "CPointFont.h"
#include "DotFont.h"
#include "FontText.h"
#include "MonoBits.h"
#include "TextUtils.h"

#include <QImage>

void CGlyphBitmap::SetSize(int a_Width, int a_Height)
{
    m_Width = a_Width;
    m_Height = a_Height;
    m_BytesPerRow = BytesPerRow(a_Width);
    m_TotalBytes = m_BytesPerRow * a_Height;
}

bool CGlyphBitmap::CreateFromDotFont(QChar a_Char, int a_PixelSize)
{
    const int index = DotFontIndex(a_PixelSize);
    if (!IsVisibleAscii(a_Char) || index < 0)
        return false;
    SetSize(DotFontWidth(index), DotFontHeight(index));
    m_Rows.clear();
    const unsigned char* glyph = DotFontTable(index) + (a_Char.unicode() - kDotFontFirstCode) * m_Height;
    // Each row is one table byte, so with a height of 16 the second glyph starts at byte 16.
    // ReverseBits mirrors the byte because the table runs its dots the other way from m_Rows.
    for (int row = 0; row < m_Height; ++row)
        m_Rows.append(static_cast<char>(ReverseBits(glyph[row])));
    return true;
}

bool CGlyphBitmap::CreateFromFont(const QString& a_FaceName, int a_PixelHeight, QChar a_Char)
{
    const CPointFont* font = CFontSizeCache::ForHeight(a_FaceName, a_PixelHeight);
    if (!font)
        return false;
    const QString text(a_Char);
    const int width = GetTextExtentInFont(*font, text).width();
    SetSize(width, a_PixelHeight);
    // A character that does not advance the pen (a combining mark) is a
    // glyph with no columns, not a missing one.
    if (width == 0) {
        m_Rows.clear();
        return true;
    }

    constexpr QRgb kPaper = 0xFFFFFFFF;
    constexpr QRgb kInk = 0xFF000000;
    QImage cell(width, a_PixelHeight, QImage::Format_RGB32);
    if (cell.isNull())
        return false;
    cell.fill(kPaper);
    DrawTextInFont(cell, QPoint(0, 0), text, *font, kInk);
    ReadBackBits(cell, QRect(0, 0, width, a_PixelHeight), kPaper, m_Rows);
    return true;
}
