#pragma once

#include "RtVariable.h"

#include <cstdint>
#include <memory>
#include <vector>

class CRtImage;
class CRtRuntime;

// One sampling channel of section 4: a register read every interval ticks,
// its latest samples kept newest first in a fixed-size history.
class CRtTrendGroup {
public:
    // The history never holds more than this many bytes, whatever capacity
    // the channel record asks for.
    static constexpr uint32_t kMaxHistoryBytes = 64 * 1024;

    // a_Channel: the 24-byte channel record (AddrRecord at byte 4, interval
    // at byte 16, capacity at byte 20).
    CRtTrendGroup(CRtRuntime& a_Runtime, const uint8_t* a_Channel);

    // Takes a sample when one is due (panel registers at once; a PLC through
    // a one-shot read served by the port's worker).
    void Step();
    // Sample 0 becomes a_Bytes (SampleLength bytes); the oldest falls out of
    // a full history. The count grows either way.
    void AddSample(const uint8_t* a_Bytes);
    // Copies sample a_N (0 the newest) into a_Destination (SampleLength
    // bytes); false when the history does not hold it.
    bool GetSample(uint32_t a_N, uint8_t* a_Destination) const;

    // Samples taken so far (grows without limit).
    uint32_t Count() const { return m_Count; }
    // Samples the history keeps.
    uint32_t Capacity() const { return m_Capacity; }
    uint32_t Held() const { return m_Count < m_Capacity ? m_Count : m_Capacity; }
    uint32_t SampleLength() const { return m_SampleLength; }

private:
    bool IsDue();
    void ReadPanel();
    void ReadPlc();

    CRtRuntime& m_Runtime;
    CRtVariable m_Variable;
    uint32_t m_Interval = 0;
    uint32_t m_Capacity = 0;
    uint32_t m_SampleLength = 0;
    // A ring of m_Capacity samples, allocated at the first sample; m_Newest
    // is the slot of sample 0.
    std::vector<uint8_t> m_Samples;
    std::vector<uint8_t> m_Read;  // the value a step reads
    uint32_t m_Newest = 0;
    uint32_t m_Count = 0;
    uint32_t m_LastTick = 0;
};

// Every channel of section 4, sampled whatever screen is shown.
class CRtTrendSampler {
public:
    // The panel loads no channel at all when section 4 counts this many.
    static constexpr uint32_t kChannelLimit = 256;

    explicit CRtTrendSampler(CRtRuntime& a_Runtime) : m_Runtime(a_Runtime) {}

    // One group per non-zero offset of section 4 whose record lies inside
    // the image; a group's index is its position in the section's list.
    void Load(const CRtImage& a_Image);
    void Step();
    // The group at that index, or null (none past the count, none for an
    // empty slot).
    const CRtTrendGroup* Group(uint32_t a_Index) const;
    // Copies sample a_N of group a_Index; false when there is none.
    bool Sample(uint32_t a_Index, uint32_t a_N, uint8_t* a_Destination) const;

private:
    CRtRuntime& m_Runtime;
    std::vector<std::unique_ptr<CRtTrendGroup>> m_Groups;
};
