#pragma once

#include "RtVariable.h"

#include <array>
#include <cstdint>

class CRtRuntime;

// One data transfer of the image: copies its source to its destination at an
// interval, optionally after an edge of a trigger bit, only while a given
// screen is the base screen, and a limited number of times per arming.
class CRtTransfer {
public:
    static constexpr uint32_t kRecordSize = 48;
    // The copy goes through a buffer of this size; a longer source is never
    // copied, and no destination takes more.
    static constexpr uint32_t kBufferSize = 256;

    enum Flag : uint8_t { kRisingEdge = 0x02, kFallingEdge = 0x04, kInScreen = 0x10, kCounted = 0x20 };
    enum State : uint8_t { kLastTrigger = 0x01, kArmed = 0x02, kCopying = 0x04 };

    CRtTransfer(CRtRuntime& a_Runtime, const uint8_t* a_Record);
    CRtTransfer(const CRtTransfer&) = delete;
    CRtTransfer& operator=(const CRtTransfer&) = delete;

    bool HasTrigger() const { return Flags() & (kRisingEdge | kFallingEdge); }
    const CRtAddress& TriggerAddress() const { return m_Trigger; }
    // Registers the continuous read of a trigger bit on a PLC.
    void RegisterTrigger();
    void Step();

    uint8_t State() const { return m_State; }
    uint16_t Copies() const { return m_Copies; }

private:
    uint8_t Flags() const { return m_Record[0]; }
    uint32_t Interval() const;
    uint16_t Screen() const;
    uint16_t CopyLimit() const;

    bool Arm();
    bool ScreenHolds() const;
    bool SeesEdge();
    void Disarm();
    void Copy();
    bool DestinationPending();
    bool SourceFits() const { return m_Source.Address().ByteLength() <= kBufferSize; }

    CRtRuntime& m_Runtime;
    std::array<uint8_t, kRecordSize> m_Record{};
    CRtAddress m_Trigger;
    CRtVariable m_Source;
    CRtVariable m_Destination;
    uint8_t m_State = 0;
    uint32_t m_LastTick = 0;
    uint16_t m_Copies = 0;
};
