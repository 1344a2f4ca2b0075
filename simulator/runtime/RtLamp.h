#pragma once

#include "RtElement.h"

// A lamp: the bitmap of its bit's state, optionally reversed and flashing.
class CRtLamp : public CRtElement {
public:
    enum Flag : uint8_t { kFlagFlash = 0x01, kFlagNegative = 0x02, kFlagFlashWhileOne = 0x04 };

    using CRtElement::CRtElement;

    int Load(uint32_t a_RecordOffset) override;
    int Refresh() override;
    int32_t StateIndex() override;

private:
    uint8_t m_Flags = 0;
    uint16_t m_FlashPeriod = 0;
};
