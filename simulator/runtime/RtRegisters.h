#pragma once

#include <array>
#include <cstdint>

class CRtVariable;

// The panel's own registers: 256 internal 16-bit words (LW, bit-wise LW.B).
// Every access is bounded to the register area; bytes or bits outside it are
// neither read nor written.
class CRtRegisters {
public:
    static constexpr uint32_t kWordCount = 256;
    enum SystemRegister : uint32_t {
        kRegSimulation = 246,
        kRegYear = 247,
        kRegUserLevel = 253,
        kRegPasswordLow = 254,
        kRegPasswordHigh = 255,
    };

    // Bytes (word variables) or bits (bit variables) read; 0 for other areas.
    uint32_t Read(const CRtVariable& a_Variable, uint8_t* a_Destination);
    uint32_t Write(const CRtVariable& a_Variable, const uint8_t* a_Source);

    int16_t GetWord(uint32_t a_Register) const;
    void SetWord(uint32_t a_Register, int16_t a_Value);
    uint32_t GetDword(uint32_t a_Register) const;
    void SetDword(uint32_t a_Register, uint32_t a_Value);

    bool PasswordEntered() const { return m_Flags & 1; }
    void ClearPasswordEntered() { m_Flags &= ~1u; }

private:
    // The word storage of an area and its size in words, or null.
    uint16_t* AreaWords(uint8_t a_AreaCode, uint32_t& a_Count);

    uint32_t m_Flags = 0;
    std::array<uint16_t, kWordCount> m_Words{};
};
