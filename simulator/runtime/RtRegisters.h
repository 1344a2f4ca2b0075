#pragma once

#include "RtPanelClock.h"
#include "RtRetentiveFile.h"
#include "RtValueAction.h"

#include <array>
#include <atomic>
#include <cstdint>

class CRtVariable;

// The panel's own registers: 256 internal 16-bit words (LW, bit-wise LW.B)
// and the retentive words (RW, RW.B) of the retentive file. Every access is
// bounded to its area; bytes or bits outside it are neither read nor
// written. The words are atomic because the simulated PLC reads the
// simulation switches from the port workers.
class CRtRegisters {
public:
    static constexpr uint32_t kWordCount = 256;
    enum SystemRegister : uint32_t {
        kRegSimulation = 246,
        kRegYear = 247,
        kRegMonth = 248,
        kRegDay = 249,
        kRegHour = 250,
        kRegMinute = 251,
        kRegSecond = 252,
        kRegUserLevel = 253,
        kRegPasswordLow = 254,
        kRegPasswordHigh = 255,
    };

    // Bytes (word variables) or bits (bit variables) read; 0 for other areas.
    uint32_t Read(const CRtVariable& a_Variable, uint8_t* a_Destination);
    uint32_t Write(const CRtVariable& a_Variable, const uint8_t* a_Source);

    // Reads the variable, applies the action (ApplyValueAction) and writes
    // the value back when it applies; whether it did.
    bool Modify(const CRtVariable& a_Variable, const RtValueAction& a_Action, bool a_Swap);

    int16_t GetWord(uint32_t a_Register) const;
    void SetWord(uint32_t a_Register, int16_t a_Value);
    uint32_t GetDword(uint32_t a_Register) const;
    void SetDword(uint32_t a_Register, uint32_t a_Value);

    bool PasswordEntered() const { return m_Flags & 1; }
    void ClearPasswordEntered() { m_Flags &= ~1u; }

    CRtRetentiveFile& Retentive() { return m_Retentive; }
    CRtPanelClock& Clock() { return m_Clock; }
    // Registers 247-252 against the panel clock, once a main step: a change
    // made by the project moves the clock; every a_ReadBack the registers
    // take the clock's time.
    void SyncClock(std::time_t a_Now, bool a_ReadBack);

private:
    bool LoadWord(uint8_t a_Area, uint64_t a_Index, uint16_t& a_Word) const;
    bool StoreWord(uint8_t a_Area, uint64_t a_Index, uint16_t a_Word);
    std::array<uint16_t, 6> ClockRegisters() const;

    uint32_t m_Flags = 0;
    std::array<std::atomic<uint16_t>, kWordCount> m_Words{};
    std::array<uint16_t, 6> m_LastClock{};
    CRtRetentiveFile m_Retentive;
    CRtPanelClock m_Clock;
};
