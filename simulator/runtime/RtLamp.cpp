/*
 * Shows a lamp by its bit, with the reversal and flashing set by four record bytes read after the
 * base class has loaded its part.
 */
#include "RtLamp.h"

#include "RtImage.h"
#include "RtRuntime.h"
#include "RtVariable.h"

int CRtLamp::Load(uint32_t a_RecordOffset)
{
    if (!CRtElement::Load(a_RecordOffset))
        return 0;
    uint8_t word[4] = {};
    m_Runtime.Image().ReadRecord(word, sizeof word);
    m_Flags = word[1];
    m_FlashPeriod = uint16_t(word[2] | word[3] << 8);
    return 1;
}

int32_t CRtLamp::StateIndex()
{
    const int32_t state = CRtElement::StateIndex();
    return m_Flags & kFlagNegative ? state ^ 1 : state;
}

int CRtLamp::Refresh()
{
    const int result = CRtElement::Refresh();
    const CRtVariable* variable = Variable(0);
    if (!(m_Flags & kFlagFlash) || !variable || variable->Status() != kStatusOk)
        return result;
    const bool bit = variable->Value() & 1;
    // Compares the variable's own bit, not the reversed state: with the flag set the lamp flashes
    // on 1, otherwise on 0.
    const bool flashing = bit == bool(m_Flags & kFlagFlashWhileOne);
    if (flashing) {
        if (RateLimit(m_FlashPeriod)) {
            SetState(kVisible, !Has(kVisible));
            Invalidate();
        }
    } else if (result) {
        // Flashing may have stopped in its hidden phase, so the lamp is shown again.
        SetState(kVisible, true);
    }
    return result;
}
