#pragma once

#include <cstdint>

class CRtRuntime;

// Remembers an action that needs a higher user level while the password
// screen is shown, and carries it out once the level is entered.
class CRtPasswordGate {
public:
    static constexpr uint8_t kNoLevel = 255;

    explicit CRtPasswordGate(CRtRuntime& a_Runtime) : m_Runtime(a_Runtime) {}

    void Arm(uint32_t a_ReturnScreen, uint32_t a_TargetScreen, uint8_t a_Level, uint32_t a_ElementKey,
             bool a_Restore);
    void PasswordEntered(uint8_t a_Level);
    void Cancel();
    // On the first refresh of every opened screen.
    void Run();
    void RestoreLevel();
    // Whether the element is the one the gate is pressing after a good
    // password; the permission is used up by asking.
    bool TakeAuthorisation(uint32_t a_ElementKey);

    bool IsActive() const { return m_Active; }
    uint32_t ReturnScreen() const { return m_ReturnScreen; }
    uint32_t TargetScreen() const { return m_TargetScreen; }

private:
    CRtRuntime& m_Runtime;
    bool m_Active = false;
    bool m_Restore = false;
    uint8_t m_RequiredLevel = 0;
    uint8_t m_SavedLevel = kNoLevel;
    uint32_t m_ReturnScreen = 0;
    uint32_t m_TargetScreen = 0;
    uint32_t m_ElementKey = 0;
    uint32_t m_Authorised = 0;
};
