#pragma once

#include <array>
#include <cstdint>

class CRtImage;

// The panel's system service: the settings of the image's system record.
class CRtSystem {
public:
    enum Flag : uint32_t {
        kFlagBacklightOnly = 1u << 0,
        kFlagPasswordAfterSaver = 1u << 1,
        kFlagMuted = 1u << 2,
        kFlagSwapWords = 1u << 3,
        kFlagEnglish = 1u << 6,
    };

    // Takes the record of section 0; without one every setting reads as 0.
    void Load(const CRtImage& a_Image);

    uint32_t Flags() const { return U32(0); }
    int16_t StartScreen() const { return int16_t(U16(4)); }
    int16_t SaverScreen() const { return int16_t(U16(6)); }
    uint16_t SaverMinutes() const { return U16(8); }
    uint8_t WakeUpLevel() const { return m_Record[10]; }
    uint16_t PasswordMask() const { return U16(12); }
    uint32_t Password(int a_Index) const { return U32(uint32_t(16 + 4 * a_Index)); }
    uint32_t ControlBlock() const { return U32(48); }
    int16_t PasswordScreen() const { return int16_t(U16(52)); }
    uint32_t FocusStyle() const { return (Flags() >> 4) & 3; }
    bool IsEnglish() const { return Flags() & kFlagEnglish; }
    bool SwapWords() const { return Flags() & kFlagSwapWords; }

    bool BacklightOn() const { return m_Backlight; }
    void SetBacklight(bool a_On) { m_Backlight = a_On; }

private:
    uint16_t U16(uint32_t a_Offset) const { return uint16_t(m_Record[a_Offset] | m_Record[a_Offset + 1] << 8); }
    uint32_t U32(uint32_t a_Offset) const { return uint32_t(U16(a_Offset)) | uint32_t(U16(a_Offset + 2)) << 16; }

    std::array<uint8_t, 56> m_Record{};
    bool m_Backlight = true;
};
