/*
 * Creates FreeType size objects and measures characters with them. A face loads glyphs at
 * whichever of its sizes is active, so GetAdvance activates its own size before each new
 * measurement and anyone else loading glyphs must call Activate first.
 */
#include "CFaceSize.h"

#include FT_SIZES_H

std::unique_ptr<CFaceSize> CFaceSize::Create(FT_Face a_Face, int a_PixelsPerEm)
{
    FT_Size size = nullptr;
    if (a_PixelsPerEm <= 0 || FT_New_Size(a_Face, &size) != 0)
        return nullptr;
    // FT_Set_Pixel_Sizes changes the face's active size, so the new one has to be activated first
    // or another font's size would be altered.
    if (FT_Activate_Size(size) != 0 || FT_Set_Pixel_Sizes(a_Face, 0, FT_UInt(a_PixelsPerEm)) != 0) {
        FT_Done_Size(size);
        return nullptr;
    }
    return std::unique_ptr<CFaceSize>(new CFaceSize(a_Face, size, a_PixelsPerEm));
}

CFaceSize::CFaceSize(FT_Face a_Face, FT_Size a_Size, int a_PixelsPerEm)
    : m_Face(a_Face),
      m_Size(a_Size),
      m_PixelsPerEm(a_PixelsPerEm),
      m_Ascender(int((a_Size->metrics.ascender + 63) >> 6)),
      m_Descender(int((-a_Size->metrics.descender + 63) >> 6))
{
}

bool CFaceSize::Activate() const
{
    return FT_Activate_Size(m_Size) == 0;
}

int CFaceSize::GetAdvance(QChar a_Char) const
{
    const auto known = m_Advances.constFind(a_Char.unicode());
    if (known != m_Advances.constEnd())
        return *known;
    if (!Activate())
        return 0;
    int advance = 0;
    if (FT_Load_Char(m_Face, a_Char.unicode(), kLoadFlags) == 0)
        advance = int((m_Face->glyph->advance.x + 32) >> 6);
    // A character that fails to load is remembered as 0 too, while a failed activation returns
    // earlier and is tried again next time.
    m_Advances.insert(a_Char.unicode(), advance);
    return advance;
}
