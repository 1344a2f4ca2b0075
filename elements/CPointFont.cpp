/*
 * Turns a face name and a point size into pixel metrics and draws characters as dots of a single
 * colour. Create takes a shared face and one of its size objects, and works out ascent and descent
 * from them. DrawChar makes that size current, has FreeType render the glyph, and passes the dots
 * that count as ink through a clipping writer. Without a successful Create, advances and drawing
 * both yield 0.
 */
#include "CPointFont.h"

#include "CFaceSize.h"
#include "CFontFace.h"

#include <QImage>

namespace {

constexpr int kScreenDpi = 96;

// The pixel size of a point size at 96 DPI, rounded: MulDiv(dpi, tenths, 720).
int PixelsPerEm(int a_Tenths)
{
    // Adding 360, half the divisor, rounds to nearest: 80 tenths give (7680 + 360) / 720 = 11,
    // where plain division would give 10.
    return int((qint64(a_Tenths) * kScreenDpi + 360) / 720);
}

int ScaleRounded(int a_Units, int a_PixelsPerEm, int a_UnitsPerEm)
{
    return int((qint64(a_Units) * a_PixelsPerEm + a_UnitsPerEm / 2) / a_UnitsPerEm);
}

bool BitmapDot(const FT_Bitmap& a_Bitmap, unsigned a_Row, unsigned a_Column)
{
    const unsigned char* row = a_Bitmap.buffer + qint64(a_Row) * a_Bitmap.pitch;
    // A negative pitch means the rows lie bottom up in memory, so row 0 of 10 starts 9 row lengths
    // into the buffer.
    if (a_Bitmap.pitch < 0)
        row = a_Bitmap.buffer + qint64(a_Bitmap.rows - 1 - a_Row) * -a_Bitmap.pitch;
    // Mono bitmaps pack eight dots to a byte, leftmost in the top bit: column 10 is mask 0x20 of
    // byte 1. Gray bitmaps have a byte per dot and count as ink from 128 up.
    if (a_Bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        return row[a_Column / 8] & (0x80u >> (a_Column % 8));
    return row[a_Column] >= 128;
}

// Sets dots of one colour in an image, row by row; dots outside it are
// dropped. Images of 32-bit pixels are written through their scan lines,
// holding what QImage::setPixel would store.
class CDotWriter
{
public:
    // RGB32 leaves its top byte unused but expects 0xFF there, so direct writes force it; ARGB32
    // keeps the colour's own alpha.
    CDotWriter(QImage& a_Image, QRgb a_Colour)
        : m_Image(a_Image),
          m_Colour(a_Colour),
          m_Stored(a_Image.format() == QImage::Format_RGB32 ? (a_Colour | 0xFF000000u) : a_Colour),
          m_Direct(a_Image.format() == QImage::Format_RGB32 || a_Image.format() == QImage::Format_ARGB32)
    {
    }

    // False when the row is outside the image.
    bool SelectRow(int a_Y)
    {
        if (a_Y < 0 || a_Y >= m_Image.height())
            return false;
        m_Y = a_Y;
        m_Line = m_Direct ? reinterpret_cast<QRgb*>(m_Image.scanLine(a_Y)) : nullptr;
        return true;
    }

    // Needs a preceding SelectRow that returned true, since the dot goes to the row chosen there.
    // The column check keeps direct writes from running past the scan line.
    void Set(int a_X)
    {
        if (a_X < 0 || a_X >= m_Image.width())
            return;
        if (m_Line)
            m_Line[a_X] = m_Stored;
        else
            m_Image.setPixel(a_X, m_Y, m_Colour);
    }

private:
    QImage& m_Image;
    QRgb m_Colour;
    QRgb m_Stored;
    bool m_Direct;
    int m_Y = 0;
    QRgb* m_Line = nullptr;
};

} // namespace

CPointFont::CPointFont() = default;

CPointFont::~CPointFont()
{
    Release();
}

void CPointFont::Release()
{
    // The size belongs to the face, so the pointer is cleared before the face is let go.
    m_Size = nullptr;
    m_Face.reset();
    m_Tenths = m_PixelsPerEm = m_Ascent = m_Descent = 0;
}

bool CPointFont::Create(int a_Tenths, const QString& a_FaceName)
{
    // Releasing first means that a failed Create leaves no font at all, not the previous one.
    Release();
    const int pixels = PixelsPerEm(a_Tenths);
    if (a_Tenths <= 0 || pixels <= 0)
        return false;
    std::shared_ptr<CFontFace> face = CFontFace::ForFaceName(a_FaceName);
    if (!face)
        return false;

    const CFaceSize* size = face->SizeForPixels(pixels);
    if (!size)
        return false;

    if (face->HasWinMetrics()) {
        m_Ascent = ScaleRounded(face->WinAscent(), pixels, face->UnitsPerEm());
        m_Descent = ScaleRounded(face->WinDescent(), pixels, face->UnitsPerEm());
    } else {
        m_Ascent = size->GetAscender();
        m_Descent = size->GetDescender();
    }
    m_Face = std::move(face);
    m_Size = size;
    m_Tenths = a_Tenths;
    m_PixelsPerEm = pixels;
    return true;
}

int CPointFont::GetAdvance(QChar a_Char) const
{
    return m_Size ? m_Size->GetAdvance(a_Char) : 0;
}

int CPointFont::DrawChar(QImage& a_Target, int a_X, int a_Y, QChar a_Char, QRgb a_Colour) const
{
    // Fonts of different sizes can share one FT_Face, which loads glyphs at its current size, so
    // this size must be activated before each load.
    if (!m_Size || !m_Size->Activate())
        return 0;
    FT_Face face = m_Face->Handle();
    if (FT_Load_Char(face, a_Char.unicode(), CFaceSize::kLoadFlags | FT_LOAD_RENDER) != 0)
        return 0;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const int left = a_X + slot->bitmap_left;
        // bitmap_top counts upward from the baseline: with a_Y 10, ascent 12 and bitmap_top 9, the
        // baseline is at 22 and the first row at 13.
        const int top = a_Y + m_Ascent - slot->bitmap_top;
        CDotWriter dots(a_Target, a_Colour);
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = top + int(row);
            if (!dots.SelectRow(y))
                continue;
            for (unsigned column = 0; column < bitmap.width; ++column)
                if (BitmapDot(bitmap, row, column))
                    dots.Set(left + int(column));
        }
    }
    // FreeType gives the advance in 64ths of a dot; adding 32 rounds it, so 480 (7.5 dots) returns
    // 8.
    return int((slot->advance.x + 32) >> 6);
}
