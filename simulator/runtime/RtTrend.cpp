/*
 * Draws a channel's newest samples as one line per curve. Load fixes where each curve's value lies
 * within a sample, Refresh invalidates the element when the sample count changes, and Draw reads
 * the group afresh each time. Curves keep pointers into the image, so the image data must stay in
 * place while they are in use.
 */
#include "RtTrend.h"

#include "RtBytes.h"
#include "RtCanvas.h"
#include "RtImage.h"
#include "RtRangeRecord.h"
#include "RtRuntime.h"
#include "RtTrendSampler.h"

#include <algorithm>

namespace {
constexpr uint32_t kChannelField = 4;
constexpr uint32_t kPointsField = 6;
constexpr uint32_t kCurveCountField = 10;
constexpr uint32_t kCurveOffsets = 12;
} // namespace

// The curve count is bounded by the record's own size; a curve whose range
// record lies outside the image, or whose value would lie past the
// channel's sample, is left out.
int CRtTrendElement::Load(uint32_t a_RecordOffset)
{
    if (!CRtElement::Load(a_RecordOffset))
        return 0;
    CRtImage& image = m_Runtime.Image();
    const uint8_t* record = image.NextRecord();
    m_Curves.clear();
    if (!record || record[0] * 4u < kCurveOffsets)
        return 1;
    m_Channel = RtU16At(record + kChannelField);
    m_Points = RtU16At(record + kPointsField);
    // The first byte gives the record's size in units of four bytes: 5 units are 20 bytes, which
    // leaves room for 2 offsets after the first 12 bytes.
    const uint32_t room = (record[0] * 4u - kCurveOffsets) / 4;
    const uint32_t curves = std::min<uint32_t>(RtU16At(record + kCurveCountField), room);
    const CRtTrendGroup* group = m_Runtime.TrendSampler().Group(m_Channel);
    // Without a group the sample length is 0 and no curve is accepted, so the sampler must know
    // the channel before this runs.
    const uint32_t sampleLength = group ? group->SampleLength() : 0;
    uint32_t offset = 0;
    for (uint32_t k = 0; k < curves; ++k) {
        const uint8_t* range = image.Span(RtU32At(record + kCurveOffsets + 4 * k), RtRange::kRecordSize);
        if (!range)
            continue;
        const uint32_t size = RtRange::ValueSize(range);
        // Values lie back to back: sizes 2 and 4 give offsets 0 and 2 in a 6-byte sample, and a
        // third value would pass its end. Later offsets build on this one, so the loop stops.
        if (!size || offset + size > sampleLength)
            break;
        m_Curves.push_back({range, offset});
        offset += size;
    }
    return 1;
}

int CRtTrendElement::Refresh()
{
    const CRtTrendGroup* group = m_Runtime.TrendSampler().Group(m_Channel);
    const uint32_t count = group ? group->Count() : 0;
    if (count != m_SeenCount) {
        // The element is invalidated before the base Refresh runs, so that call already finds it
        // changed.
        Invalidate();
        m_SeenCount = count;
    }
    return CRtElement::Refresh();
}

// Point j of the samples found lies at x = (width - 1) * j / (points - 1),
// so the newest point of a full window lands on the last column.
int CRtTrendElement::Draw()
{
    if (!m_Target)
        return 0;
    const CRtTrendGroup* group = m_Runtime.TrendSampler().Group(m_Channel);
    if (!group || m_Curves.empty() || m_Points == 0)
        return 1;
    const int width = m_Target->Width();
    const int height = m_Target->Height();
    const int bottom = height - 1;
    const uint32_t n = m_Points;
    const uint32_t held = std::min(group->Held(), n);
    std::vector<uint8_t> sample(group->SampleLength());
    std::vector<RtPoint> previous(m_Curves.size());
    uint32_t j = 0;
    // GetSample counts back from the newest sample. With 10 points and 3 held, i runs from 7 to 9
    // and asks for samples 2, 1 and 0, while j places them from the left edge.
    for (uint32_t i = n - held; i < n; ++i, ++j) {
        if (!group->GetSample(n - 1 - i, sample.data()))
            continue;
        // The product is formed in 64 bits to avoid overflow. At width 100 and 10 points, j = 2
        // gives 99 * 2 / 9 = 22; a single point has no spacing to divide by and stands at 0.
        const int x = n > 1 ? int(int64_t(width - 1) * j / (n - 1)) : 0;
        for (size_t k = 0; k < m_Curves.size(); ++k) {
            const Curve& curve = m_Curves[k];
            // Rows count downwards, so the scaled height is taken from the bottom row.
            const int y = bottom - RtRange::ScaleToLength(curve.range, sample.data() + curve.offset, height);
            const RtPoint point{int16_t(x), int16_t(y)};
            if (j > 0)
                m_Target->DrawLine(previous[k], point, true);
            else if (n == 1)
                m_Target->SetPixel(x, y, true);
            previous[k] = point;
        }
    }
    return 1;
}
