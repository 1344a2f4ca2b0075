#pragma once

#include "RtElement.h"

// The characters held in consecutive registers, drawn with the element's
// glyph table of the 95 visible ASCII characters (glyph 0 the space).
class CRtAsciiElement : public CRtElement {
public:
    // The register bytes shown at most; characters past them show as spaces.
    static constexpr uint32_t kBufferSize = 32;

    using CRtElement::CRtElement;

    int Load(uint32_t a_RecordOffset) override;
    int Draw() override;

    // The glyph numbers (plus one, as the glyph table draws them) of a_Count
    // characters over a_Bytes (a_N of them): codes 32 to 126 give their
    // glyph, every other byte and every character past the bytes a space.
    static std::string MapAsciiChars(const uint8_t* a_Bytes, uint32_t a_N, uint32_t a_Count);

private:
    uint16_t m_Count = 0;
};
