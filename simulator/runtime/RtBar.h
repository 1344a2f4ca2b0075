#pragma once

#include "RtElement.h"

#include <array>

// A bar: a 1-dot frame filled with ink in proportion to the value of its
// register between the range record's minimum and maximum, growing up, down,
// left or right.
class CRtBarElement : public CRtElement {
public:
    using CRtElement::CRtElement;

    int Load(uint32_t a_RecordOffset) override;
    int Draw() override;

private:
    std::array<uint8_t, 12> m_Range{};
};
