/*
 * Loads the base element first, then takes the inverted state from bit 4 of a further word's
 * second byte.
 */
#include "RtStaticText.h"

#include "RtImage.h"
#include "RtRuntime.h"

int CRtStaticText::Load(uint32_t a_RecordOffset)
{
    if (!CRtElement::Load(a_RecordOffset))
        return 0;
    uint8_t word[4] = {};
    m_Runtime.Image().ReadRecord(word, sizeof word);
    SetState(kTextInverted, word[1] & 0x10);
    return 1;
}
