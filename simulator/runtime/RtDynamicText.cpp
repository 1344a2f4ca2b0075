/*
 * Selects a text by matching variable 0 against a table of 16-bit values and draws it aligned in
 * the element. Load reads its flags and table from the image cursor, so the base Load must run
 * first and leave the cursor behind the lists. Draw goes from StateIndex through the text list to
 * TextX.
 */
#include "RtDynamicText.h"

#include "RtImage.h"
#include "RtImageRecords.h"
#include "RtRuntime.h"
#include "RtVariable.h"

namespace {
constexpr int kAlignShift = 5;
constexpr uint8_t kAlignBits = 0x03;
} // namespace

int CRtDynamicText::Load(uint32_t a_RecordOffset)
{
    if (!CRtElement::Load(a_RecordOffset))
        return 0;
    CRtImage& image = m_Runtime.Image();
    uint8_t word[4] = {};
    image.ReadRecord(word, sizeof word);
    SetState(kTextInverted, word[1] & kFlagInverted);
    // Flags of 0x40 give 2, right-aligned.
    m_Align = uint8_t((word[1] >> kAlignShift) & kAlignBits);
    uint16_t count = 0;
    image.Read(&count, sizeof count);
    m_Values.clear();
    for (uint16_t n = 0; n < count; ++n) {
        uint16_t value = 0;
        if (image.Read(&value, sizeof value) != sizeof value)
            break;  // the table runs past the image's end
        m_Values.push_back(value);
    }
    return 1;
}

int32_t CRtDynamicText::StateIndex()
{
    const CRtVariable* variable = Variable(0);
    if (!variable || !variable->HasValue() || m_Values.empty())
        return -1;
    // The cast drops the upper bits, so 0x10005 matches a table value of 5.
    const auto value = uint16_t(variable->Value());
    for (size_t n = 0; n < m_Values.size(); ++n)
        if (m_Values[n] == value)
            return int32_t(n);
    return -1;
}

int CRtDynamicText::TextX(int a_TextWidth) const
{
    // With 100 dots of width and a text of 60, room is 40: centred starts at 20, right-aligned at
    // 40.
    const int room = m_Rect.Width() - a_TextWidth;
    switch (m_Align) {
    case kAlignCentre:
        return room / 2;
    case kAlignRight:
        return room;
    default:
        return 0;
    }
}

int CRtDynamicText::Draw()
{
    if (!m_Target)
        return 0;
    const CRtImageText text = CRtImageText::At(m_Runtime.Image(), TextOfState(StateIndex()));
    if (!text.IsValid())
        return 0;
    const RtPoint at{int16_t(TextX(text.TextSize().x)), 0};
    return text.Draw(*m_Target, at, Has(kTextInverted), nullptr);
}
