#include "RtImageRecords.h"

#include "RtCanvas.h"
#include "RtImage.h"

#include <cstring>

CRtImageBitmap CRtImageBitmap::At(const CRtImage& a_Image, uint32_t a_Offset)
{
    CRtImageBitmap bitmap;
    if (!a_Offset)
        return bitmap;
    const uint8_t kind = a_Image.U8(a_Offset) & 0x0F;
    uint32_t rows = 0;
    if (kind == 7) {
        bitmap.m_Width = a_Image.U8(a_Offset + 1);
        bitmap.m_Height = a_Image.U8(a_Offset + 2);
        rows = a_Offset + 3;
    } else if (kind == 1) {
        bitmap.m_Width = a_Image.U16(a_Offset + 1);
        bitmap.m_Height = a_Image.U16(a_Offset + 3);
        rows = a_Offset + 5;
    } else {
        return bitmap;
    }
    const uint32_t bytes = uint32_t(bitmap.m_Height) * uint32_t((bitmap.m_Width + 7) / 8);
    bitmap.m_Rows = bitmap.m_Width && bitmap.m_Height ? a_Image.Span(rows, bytes) : nullptr;
    return bitmap;
}

void CRtImageBitmap::Draw(CRtCanvas& a_Canvas, RtPoint a_Point, bool a_Invert) const
{
    if (IsValid())
        a_Canvas.DrawBits(RtRect::FromSize(a_Point.x, a_Point.y, m_Width, m_Height), m_Rows, a_Invert);
}

CRtImageText CRtImageText::At(const CRtImage& a_Image, uint32_t a_Offset)
{
    CRtImageText text;
    if (!a_Offset || (a_Image.U8(a_Offset) & 0x0F) != 6)
        return text;
    text.m_Image = &a_Image;
    text.m_List = a_Image.U32(a_Offset + 1);
    text.m_Count = text.m_List ? a_Image.U8(text.m_List) : 0;
    return text;
}

CRtImageBitmap CRtImageText::Glyph(uint32_t a_N) const
{
    if (!m_Image || a_N >= m_Count)
        return {};
    return CRtImageBitmap::At(*m_Image, m_Image->GetListEntry(m_List, a_N));
}

RtPoint CRtImageText::GlyphSize() const { return m_Count ? Glyph(0).Size() : RtPoint{}; }

RtPoint CRtImageText::TextSize() const
{
    int width = 0;
    for (uint32_t n = 0; n < m_Count; ++n)
        width += Glyph(n).Size().x;
    return {int16_t(width), GlyphSize().y};
}

int CRtImageText::Draw(CRtCanvas& a_Canvas, RtPoint a_Point, bool a_Invert, const char* a_String) const
{
    RtPoint pen = a_Point;
    auto drawGlyph = [&](uint32_t a_N) {
        const CRtImageBitmap glyph = Glyph(a_N);
        if (!glyph.IsValid())
            return;
        glyph.Draw(a_Canvas, pen, a_Invert);
        pen.x = int16_t(pen.x + glyph.Size().x);
    };
    if (a_String) {
        for (const auto* c = reinterpret_cast<const uint8_t*>(a_String); *c; ++c)
            drawGlyph(uint32_t(*c) - 1);
        return 0;
    }
    for (uint32_t n = 0; n < m_Count; ++n)
        drawGlyph(n);
    return int(m_Count);
}

std::string MapDigitChars(const std::string& a_Text)
{
    static const char kDigitChars[] = "0123456789:.-/ ";
    std::string mapped = a_Text;
    for (char& c : mapped) {
        const char* at = c ? std::strchr(kDigitChars, c) : nullptr;
        if (at)
            c = char(at - kDigitChars + 1);
    }
    return mapped;
}
