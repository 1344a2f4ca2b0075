#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// One character rendered into the monochrome pixel format (see MonoBits.h),
// from a built-in dot font or from an installed font.
class CGlyphBitmap
{
public:
    void SetSize(int a_Width, int a_Height);

    // The character from the dot font of a_PixelSize (8, 12 or 16). False for
    // a character outside 32..126 or another size; the glyph is then unchanged.
    bool CreateFromDotFont(QChar a_Char, int a_PixelSize);

    // The character in a_FaceName at the point size that makes the font
    // a_PixelHeight dots high: as wide as its advance, exactly a_PixelHeight
    // high, drawn on the baseline at the font's ascent. False when no size
    // gives the height or the character has no width.
    bool CreateFromFont(const QString& a_FaceName, int a_PixelHeight, QChar a_Char);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetBytesPerRow() const { return m_BytesPerRow; }
    int GetTotalBytes() const { return m_TotalBytes; }
    const QByteArray& GetRows() const { return m_Rows; }

private:
    int m_Width = 0;
    int m_Height = 0;
    int m_BytesPerRow = 0;
    int m_TotalBytes = 0;
    QByteArray m_Rows;
};
