#include "CPointFont.h"

#include "CFontFace.h"

#include FT_SIZES_H

#include <QImage>

namespace {

constexpr int kScreenDpi = 96;

// The pixel size of a point size at 96 DPI, rounded: MulDiv(dpi, tenths, 720).
int PixelsPerEm(int a_Tenths)
{
    return int((qint64(a_Tenths) * kScreenDpi + 360) / 720);
}

int ScaleRounded(int a_Units, int a_PixelsPerEm, int a_UnitsPerEm)
{
    return int((qint64(a_Units) * a_PixelsPerEm + a_UnitsPerEm / 2) / a_UnitsPerEm);
}

constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;

bool BitmapDot(const FT_Bitmap& a_Bitmap, unsigned a_Row, unsigned a_Column)
{
    const unsigned char* row = a_Bitmap.buffer + qint64(a_Row) * a_Bitmap.pitch;
    if (a_Bitmap.pitch < 0)
        row = a_Bitmap.buffer + qint64(a_Bitmap.rows - 1 - a_Row) * -a_Bitmap.pitch;
    if (a_Bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        return row[a_Column / 8] & (0x80u >> (a_Column % 8));
    return row[a_Column] >= 128;
}

} // namespace

struct CPointFont::SizeHandle
{
    FT_Size size = nullptr;
};

CPointFont::CPointFont() = default;

CPointFont::~CPointFont()
{
    Release();
}

void CPointFont::Release()
{
    if (m_Size)
        FT_Done_Size(m_Size->size);
    m_Size.reset();
    m_Face.reset();
    m_Tenths = m_PixelsPerEm = m_Ascent = m_Descent = 0;
}

bool CPointFont::Create(int a_Tenths, const QString& a_FaceName)
{
    Release();
    const int pixels = PixelsPerEm(a_Tenths);
    if (a_Tenths <= 0 || pixels <= 0)
        return false;
    std::shared_ptr<CFontFace> face = CFontFace::ForFaceName(a_FaceName);
    if (!face)
        return false;

    FT_Size size = nullptr;
    if (FT_New_Size(face->Handle(), &size) != 0)
        return false;
    auto handle = std::make_unique<SizeHandle>();
    handle->size = size;
    if (FT_Activate_Size(size) != 0 || FT_Set_Pixel_Sizes(face->Handle(), 0, FT_UInt(pixels)) != 0) {
        FT_Done_Size(size);
        return false;
    }

    if (face->HasWinMetrics()) {
        m_Ascent = ScaleRounded(face->WinAscent(), pixels, face->UnitsPerEm());
        m_Descent = ScaleRounded(face->WinDescent(), pixels, face->UnitsPerEm());
    } else {
        m_Ascent = int((size->metrics.ascender + 63) >> 6);
        m_Descent = int((-size->metrics.descender + 63) >> 6);
    }
    m_Face = std::move(face);
    m_Size = std::move(handle);
    m_Tenths = a_Tenths;
    m_PixelsPerEm = pixels;
    return true;
}

bool CPointFont::Activate() const
{
    return m_Size && FT_Activate_Size(m_Size->size) == 0;
}

int CPointFont::GetAdvance(QChar a_Char) const
{
    if (!Activate())
        return 0;
    FT_Face face = m_Face->Handle();
    if (FT_Load_Char(face, a_Char.unicode(), kLoadFlags) != 0)
        return 0;
    return int((face->glyph->advance.x + 32) >> 6);
}

int CPointFont::DrawChar(QImage& a_Target, int a_X, int a_Y, QChar a_Char, QRgb a_Colour) const
{
    if (!Activate())
        return 0;
    FT_Face face = m_Face->Handle();
    if (FT_Load_Char(face, a_Char.unicode(), kLoadFlags | FT_LOAD_RENDER) != 0)
        return 0;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const int left = a_X + slot->bitmap_left;
        const int top = a_Y + m_Ascent - slot->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned column = 0; column < bitmap.width; ++column)
                if (BitmapDot(bitmap, row, column) && a_Target.valid(left + int(column), top + int(row)))
                    a_Target.setPixel(left + int(column), top + int(row), a_Colour);
    }
    return int((slot->advance.x + 32) >> 6);
}
