/*
 * Draws a frame around the element and fills it from one edge to a length scaled from the
 * variable's value. Load keeps the range record's bytes, from which Draw takes both the direction
 * and the scaling.
 */
#include "RtBar.h"

#include "RtCanvas.h"
#include "RtImage.h"
#include "RtRangeRecord.h"
#include "RtRuntime.h"
#include "RtVariable.h"

namespace {
enum Direction : uint32_t { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };
} // namespace

int CRtBarElement::Load(uint32_t a_RecordOffset)
{
    if (!CRtElement::Load(a_RecordOffset))
        return 0;
    m_Range.fill(0);
    m_Runtime.Image().ReadRecord(m_Range.data(), uint32_t(m_Range.size()));
    return 1;
}

int CRtBarElement::Draw()
{
    if (!m_Target)
        return 0;
    const RtRect bounds = m_Target->Bounds();
    m_Target->DrawFrame(bounds, true, 1);
    const CRtVariable* variable = Variable(0);
    // A variable without a value leaves the empty frame, which still counts as drawn.
    if (!variable || !variable->HasValue())
        return 1;
    uint8_t value[8] = {};
    variable->Load(value, sizeof value);
    const uint32_t direction = RtRange::Direction(m_Range.data());
    const bool vertical = direction == kUp || direction == kDown;
    const int width = bounds.Width();
    const int height = bounds.Height();
    const int length = RtRange::ScaleToLength(m_Range.data(), value, vertical ? height : width);
    if (length <= 0)
        return 1;
    RtRect fill = bounds;
    switch (direction) {
    // Bars growing up or left are anchored at the far edge: height 40 and length 10 fill rows 30
    // to 39.
    case kUp: fill = RtRect::FromSize(0, height - length, width, length); break;
    case kDown: fill = RtRect::FromSize(0, 0, width, length); break;
    case kLeft: fill = RtRect::FromSize(width - length, 0, length, height); break;
    default: fill = RtRect::FromSize(0, 0, length, height); break;
    }
    m_Target->DrawFrame(fill, true, 0);
    return 1;
}
