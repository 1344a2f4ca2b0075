#pragma once

#include "RtElement.h"

#include <vector>

// A trend graph: one curve per range record over the newest samples of its
// channel, the oldest shown on the left, scrolling left once the history
// fills the points shown.
class CRtTrendElement : public CRtElement {
public:
    using CRtElement::CRtElement;

    int Load(uint32_t a_RecordOffset) override;
    // Redraws whenever the channel took a sample.
    int Refresh() override;
    int Draw() override;

private:
    struct Curve {
        const uint8_t* range;  // the 12-byte range record, in the image
        uint32_t offset;       // of the curve's value in a sample
    };

    uint16_t m_Channel = 0;
    uint16_t m_Points = 0;
    std::vector<Curve> m_Curves;
    uint32_t m_SeenCount = 0;
};
