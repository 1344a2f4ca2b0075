#pragma once

#include <array>
#include <cstdint>
#include <memory>

class CRtImage;
class CRtRuntime;
class CRtVariable;

// The panel's system service: the settings of the image's system record,
// the screen-switch and current-screen variables of the PLC control block,
// the user level and password registers, the screen saver and the beep.
class CRtSystem {
public:
    enum Flag : uint32_t {
        kFlagBacklightOnly = 1u << 0,
        kFlagPasswordAfterSaver = 1u << 1,
        kFlagMuted = 1u << 2,
        kFlagSwapWords = 1u << 3,
        kFlagEnglish = 1u << 6,
    };
    static constexpr uint32_t kTicksPerMinute = 600;

    explicit CRtSystem(CRtRuntime& a_Runtime);
    ~CRtSystem();

    // Takes the record of section 0 and builds the system variables; without
    // a record every setting reads as 0.
    void Load(const CRtImage& a_Image);
    // Registers the screen-switch variable for continuous reading.
    void RegisterScreenSwitch();
    void Poll();
    void WriteCurrentScreen(uint32_t a_Frame);
    // Backlight on; true when the panel was asleep (the key change only
    // woke it).
    bool WakeUp();
    // Highest level 1..8 whose password is in force and equals a_Value.
    uint8_t PasswordLevel(uint32_t a_Value) const;

    uint32_t Flags() const { return U32(0); }
    // Frame numbers are 16-bit unsigned, as the designer numbers frames.
    uint16_t StartScreen() const { return U16(4); }
    uint16_t SaverScreen() const { return U16(6); }
    uint16_t SaverMinutes() const { return U16(8); }
    uint8_t WakeUpLevel() const { return m_Record[10]; }
    uint16_t PasswordMask() const { return U16(12); }
    uint32_t Password(int a_Index) const { return U32(uint32_t(16 + 4 * a_Index)); }
    uint32_t ControlBlock() const { return U32(48); }
    uint16_t PasswordScreen() const { return U16(52); }
    uint32_t FocusStyle() const { return (Flags() >> 4) & 3; }
    bool IsEnglish() const { return Flags() & kFlagEnglish; }
    bool SwapWords() const { return Flags() & kFlagSwapWords; }

    bool BacklightOn() const { return m_Backlight; }
    bool SaverActive() const { return m_SaverReturn != 0; }
    uint32_t SaverReturn() const { return m_SaverReturn; }
    void SetSaverReturn(uint32_t a_Frame) { m_SaverReturn = a_Frame; }
    CRtVariable* ScreenSwitch() const { return m_ScreenSwitch.get(); }
    CRtVariable* CurrentScreen() const { return m_CurrentScreen.get(); }

private:
    uint16_t U16(uint32_t a_Offset) const { return uint16_t(m_Record[a_Offset] | m_Record[a_Offset + 1] << 8); }
    uint32_t U32(uint32_t a_Offset) const { return uint32_t(U16(a_Offset)) | uint32_t(U16(a_Offset + 2)) << 16; }
    void LoadControlBlock(const CRtImage& a_Image);
    void CheckScreenSwitch();
    void ScreenSaver();
    void CheckPassword();
    void CheckUserLevel();

    CRtRuntime& m_Runtime;
    std::array<uint8_t, 56> m_Record{};
    std::unique_ptr<CRtVariable> m_ScreenSwitch;
    std::unique_ptr<CRtVariable> m_CurrentScreen;
    uint32_t m_LastSwitch = 0;
    uint32_t m_SaverReturn = 0;
    bool m_Backlight = true;
};
