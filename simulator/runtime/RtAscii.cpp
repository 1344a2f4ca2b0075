/*
 * Draws the characters of a register variable as one row of glyphs. Load first lets the base class
 * read its part of the record and then takes four more bytes for the inversion flag and the
 * character count. Draw loads the variable's bytes, has MapAsciiChars turn them into glyph numbers
 * and hands the result to the image text.
 */
#include "RtAscii.h"

#include "RtImage.h"
#include "RtImageRecords.h"
#include "RtRuntime.h"
#include "RtVariable.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
constexpr uint8_t kFlagInverted = 0x10;
constexpr uint8_t kFirstVisible = 32;
constexpr uint8_t kLastVisible = 126;
constexpr char kSpaceGlyph = 1;
// Glyphs are at least a dot wide: no panel shows more characters.
constexpr uint32_t kMaxShown = 256;
} // namespace

int CRtAsciiElement::Load(uint32_t a_RecordOffset)
{
    if (!CRtElement::Load(a_RecordOffset))
        return 0;
    uint8_t word[4] = {};
    m_Runtime.Image().ReadRecord(word, sizeof word);
    SetState(kTextInverted, word[1] & kFlagInverted);
    m_Count = uint16_t(word[2] | word[3] << 8);
    return 1;
}

std::string CRtAsciiElement::MapAsciiChars(const uint8_t* a_Bytes, uint32_t a_N, uint32_t a_Count)
{
    // The string starts as all spaces, so characters without a byte need no further step. Numbers
    // begin at 1 because a 0 would end the C string that Draw passes on: 'A' (65) becomes 34.
    std::string glyphs(std::min(a_Count, kMaxShown), kSpaceGlyph);
    const uint32_t n = std::min<uint32_t>(a_N, uint32_t(glyphs.size()));
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t b = a_Bytes[i];
        if (b >= kFirstVisible && b <= kLastVisible)
            glyphs[i] = char(b - kFirstVisible + 1);
    }
    return glyphs;
}

// A variable longer than the buffer is not read at all: its characters
// show as spaces.
int CRtAsciiElement::Draw()
{
    if (!m_Target)
        return 0;
    const CRtImageText text = CRtImageText::At(m_Runtime.Image(), TextOfState(0));
    if (!text.IsValid())
        return 0;
    std::array<uint8_t, kBufferSize> bytes{};
    uint32_t n = 0;
    if (const CRtVariable* variable = Variable(0); variable && variable->Data().size() <= bytes.size())
        n = variable->Load(bytes.data(), uint32_t(bytes.size()));
    const std::string glyphs = MapAsciiChars(bytes.data(), n, m_Count);
    return text.Draw(*m_Target, {0, 0}, Has(kTextInverted), glyphs.c_str());
}
