#pragma once

#include "RtGeometry.h"

#include <cstdint>
#include <string>

class CRtCanvas;
class CRtImage;

// A view of a bitmap record (kind 1) or a glyph record (kind 7) whose rows
// lie wholly inside the image; anything else gives an invalid view.
class CRtImageBitmap {
public:
    static CRtImageBitmap At(const CRtImage& a_Image, uint32_t a_Offset);

    bool IsValid() const { return m_Rows != nullptr; }
    RtPoint Size() const { return {int16_t(m_Width), int16_t(m_Height)}; }
    void Draw(CRtCanvas& a_Canvas, RtPoint a_Point, bool a_Invert) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    const uint8_t* m_Rows = nullptr;
};

// A view of a text record (kind 6): the glyph list it points to.
class CRtImageText {
public:
    static CRtImageText At(const CRtImage& a_Image, uint32_t a_Offset);

    bool IsValid() const { return m_Image != nullptr; }
    uint32_t GlyphCount() const { return m_Count; }
    CRtImageBitmap Glyph(uint32_t a_N) const;
    RtPoint GlyphSize() const;
    RtPoint TextSize() const;
    // Draws glyph c - 1 for every byte c of a_String (up to its zero), or
    // every glyph of the list when a_String is null; returns the glyph count
    // in the second case, 0 in the first.
    int Draw(CRtCanvas& a_Canvas, RtPoint a_Point, bool a_Invert, const char* a_String) const;

private:
    const CRtImage* m_Image = nullptr;
    uint32_t m_List = 0;
    uint32_t m_Count = 0;
};

// Replaces each character of "0123456789:.-/ " by its position there plus
// one, for texts drawn with a glyph table of exactly those characters.
std::string MapDigitChars(const std::string& a_Text);
