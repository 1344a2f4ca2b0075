#pragma once

#include <cstdint>
#include <string>

// How a register element shows and takes a number: a flag word (type,
// width, decimals, alignment, scaling, limits) and up to four 32-bit values
// (the PLC range or entry limits, then the shown range), read from the
// element's format record. Formatting and parsing never depend on the
// process locale.
class CRtValueFormat {
public:
    enum Type : uint32_t { kSigned = 0, kUnsigned = 1, kHex = 2, kFloat = 3, kDouble = 4, kPassword = 5 };
    enum Align : uint32_t { kLeft = 0, kCentre = 1, kRight = 2 };
    static constexpr uint32_t kMaxValueSize = 8;

    CRtValueFormat() = default;
    // The record's bytes: the flag word and as many values as it holds.
    CRtValueFormat(const uint8_t* a_Record, uint32_t a_Size);

    uint32_t Flags() const { return m_Flags; }
    uint32_t GetType() const { return (m_Flags >> 8) & 0x0F; }
    bool IsScaled() const { return m_Flags & (1u << 12); }
    bool IsPassword() const { return m_Flags & (1u << 13); }
    bool AcceptsEntry() const { return m_Flags & (1u << 14); }
    bool IsInverted() const { return m_Flags & (1u << 15); }
    bool FillZero() const { return m_Flags & (1u << 16); }
    bool HasLimits() const { return m_Flags & (1u << 17); }
    bool Is32Bit() const { return m_Flags & (1u << 18); }
    uint32_t Alignment() const { return (m_Flags >> 19) & 3; }
    bool GateFlag() const { return m_Flags & (1u << 21); }
    uint32_t Width() const { return (m_Flags >> 24) & 0x0F; }
    uint32_t Decimals() const { return m_Flags >> 28; }

    // Bytes of the value: 4 for 32-bit integers and floats, 2 for 16-bit
    // integers, 8 for doubles, 0 for the password type.
    uint32_t ValueSize() const;
    // The shown text of a value (host order); false, with the text turned
    // into stars, when it does not fit the width.
    bool Format(const uint8_t* a_Value, std::string& a_Text) const;
    // The value of an entered text, checked against the limits and scaled to
    // the PLC range; false for a text the format refuses. a_Value receives
    // ValueSize() bytes (at most kMaxValueSize).
    bool Parse(const std::string& a_Text, uint8_t* a_Value) const;

private:
    int32_t IntValue(int a_N) const;
    float FloatValue(int a_N) const;
    bool FormatInteger(const uint8_t* a_Value, std::string& a_Text) const;
    bool FormatFloat(const uint8_t* a_Value, std::string& a_Text) const;
    bool ParseInteger(const std::string& a_Text, uint8_t* a_Value) const;
    bool ParseFloat(const std::string& a_Text, uint8_t* a_Value) const;
    bool FitWidth(std::string& a_Text) const;

    uint32_t m_Flags = 0;
    uint32_t m_Values[4] = {};
};
