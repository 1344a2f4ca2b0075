/*
 * Builds one group for each usable channel record of the image; on each step a group compares the
 * runtime's tick count with its own last tick to decide whether to read its register. Panel and
 * PLC values both pass through m_Read into AddSample, which fills a ring from its end backwards,
 * and GetSample walks forwards from the newest slot. Load must run before Step has anything to do.
 */
#include "RtTrendSampler.h"

#include "RtBytes.h"
#include "RtCommPort.h"
#include "RtImage.h"
#include "RtRuntime.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kChannelRecordSize = 24;
constexpr uint32_t kChannelAddress = 4;
constexpr uint32_t kChannelInterval = 16;
constexpr uint32_t kChannelCapacity = 20;

} // namespace

CRtTrendGroup::CRtTrendGroup(CRtRuntime& a_Runtime, const uint8_t* a_Channel)
    : m_Runtime(a_Runtime), m_Variable(CRtAddress(a_Channel + kChannelAddress)),
      m_Interval(RtU32At(a_Channel + kChannelInterval))
{
    m_Variable.DataForWrite();
    m_SampleLength = m_Variable.Address().ByteLength();
    // Whole samples that fit in the byte limit: a 4-byte value gives 65536 / 4 = 16384. A zero
    // length gives capacity 0 and never reaches the division.
    const uint32_t fits = m_SampleLength && m_SampleLength <= kMaxHistoryBytes ? kMaxHistoryBytes / m_SampleLength : 0;
    m_Capacity = std::min(RtU32At(a_Channel + kChannelCapacity), fits);
    m_Read.resize(m_SampleLength);
}

bool CRtTrendGroup::IsDue()
{
    const uint32_t now = m_Runtime.Ticks().Count();
    // Unsigned subtraction keeps the elapsed time right when the tick counter wraps past zero.
    if (now - m_LastTick < m_Interval)
        return false;
    m_LastTick = now;
    return true;
}

void CRtTrendGroup::Step()
{
    if (m_Variable.Address().IsPanel())
        ReadPanel();
    else
        ReadPlc();
}

void CRtTrendGroup::ReadPanel()
{
    if (!IsDue() || !m_SampleLength)
        return;
    std::fill(m_Read.begin(), m_Read.end(), 0);
    if (m_Runtime.Port(m_Variable.Address().Port()).ReadValue(m_Variable, m_Read.data(), kReadOnce))
        AddSample(m_Read.data());
}

// The value of the read registered at the last due tick comes first; a read
// that failed gives no sample, and the next interval asks again.
void CRtTrendGroup::ReadPlc()
{
    CRtCommPort& port = m_Runtime.Port(m_Variable.Address().Port());
    if (m_SampleLength) {
        std::fill(m_Read.begin(), m_Read.end(), 0);
        if (port.ReadValue(m_Variable, m_Read.data(), kReadOnce))
            AddSample(m_Read.data());
    }
    // IsDue runs first and uses up the tick even when the read is still queued, so a slow port
    // gets no second request for the same variable.
    if (IsDue() && !port.IsQueued(m_Variable))
        port.Register(m_Variable, kReadOnce);
}

void CRtTrendGroup::AddSample(const uint8_t* a_Bytes)
{
    ++m_Count;
    if (!m_Capacity)
        return;
    if (m_Samples.empty())
        m_Samples.resize(size_t(m_Capacity) * m_SampleLength);
    // With capacity 3 the slots fill as 2, 1, 0, then 2 again, which overwrites the oldest sample.
    m_Newest = m_Newest ? m_Newest - 1 : m_Capacity - 1;
    std::memcpy(m_Samples.data() + size_t(m_Newest) * m_SampleLength, a_Bytes, m_SampleLength);
}

bool CRtTrendGroup::GetSample(uint32_t a_N, uint8_t* a_Destination) const
{
    // With capacity 0 Held() is 0, so this test also keeps the modulo below from dividing by zero.
    if (a_N >= Held())
        return false;
    const uint32_t slot = uint32_t((uint64_t(m_Newest) + a_N) % m_Capacity);
    std::memcpy(a_Destination, m_Samples.data() + size_t(slot) * m_SampleLength, m_SampleLength);
    return true;
}

void CRtTrendSampler::Load(const CRtImage& a_Image)
{
    m_Groups.clear();
    const uint32_t section = a_Image.SectionOffset(4);
    if (!section || !a_Image.Span(section, 4))
        return;
    const uint32_t count = a_Image.U32(section);
    if (count >= kChannelLimit)
        return;
    // Slots without a usable record stay null, so the later groups keep their index.
    m_Groups.resize(count);
    for (uint32_t n = 0; n < count; ++n) {
        const uint32_t offset = a_Image.U32(section + 4 + 4 * n);
        const uint8_t* channel = offset ? a_Image.Span(offset, kChannelRecordSize) : nullptr;
        if (channel)
            m_Groups[n] = std::make_unique<CRtTrendGroup>(m_Runtime, channel);
    }
}

void CRtTrendSampler::Step()
{
    for (auto& group : m_Groups)
        if (group)
            group->Step();
}

const CRtTrendGroup* CRtTrendSampler::Group(uint32_t a_Index) const
{
    return a_Index < m_Groups.size() ? m_Groups[a_Index].get() : nullptr;
}

bool CRtTrendSampler::Sample(uint32_t a_Index, uint32_t a_N, uint8_t* a_Destination) const
{
    const CRtTrendGroup* group = Group(a_Index);
    return group && group->GetSample(a_N, a_Destination);
}
