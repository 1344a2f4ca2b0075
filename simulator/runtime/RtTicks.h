#pragma once

#include <array>
#include <cstdint>

// Interval slots of the tick counter.
enum RtTickSlot : uint32_t {
    kSlotKeypadBlink = 0,
    kSlotMessageBlink = 1,
    kSlotScreenSaver = 2,
    kSlotAlarmBeep = 3,
    kSlotClock = 4,
    kTickSlotCount = 5,
};

// The runtime's clock: one count that the window's 95 ms timer advances and
// the tick at which each interval slot last fired.
class CRtTicks {
public:
    void Advance() { ++m_Count; }
    uint32_t Count() const { return m_Count; }
    // True (and the slot restarts) when a_Interval ticks passed since the
    // slot last fired; an interval of 0 always fires.
    bool Elapsed(uint32_t a_Slot, uint32_t a_Interval);

private:
    uint32_t m_Count = 0;
    std::array<uint32_t, kTickSlotCount> m_Last{};
};
