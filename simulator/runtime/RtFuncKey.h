#pragma once

#include "RtElement.h"
#include "RtValueAction.h"

#include <array>

// Whether the current user may use an element guarded by this access word
// (its always-ask bit and the level in bits 10-15; 0 for no record). The
// press that the password gate makes after a good password is allowed once.
bool CheckAccess(CRtRuntime& a_Runtime, uint32_t a_Access, uint32_t a_ElementKey);
// Arms the password gate for a refused press: back to this screen, with the
// level the access word asks for, to press the element again afterwards.
void ArmPasswordGate(CRtRuntime& a_Runtime, uint32_t a_Access, uint32_t a_ElementKey, bool a_Restore);

// A function key: bound to a panel key code, it jumps to screens, sets,
// resets or toggles a bit, writes or steps a word (once or repeatedly while
// held), acts when its screen opens or closes, or opens the keypad's
// navigation mode. A key that needs a higher user level goes through the
// password gate.
class CRtFunctionKey : public CRtElement {
public:
    enum Action : uint32_t {
        kJumpToScreen = 0,
        kJumpBack = 1,
        kJumpPassword = 2,
        kShowAlarms = 3,
        kBitOn = 16,
        kBitOff = 17,
        kBitToggle = 18,
        kBitMomentary = 19,
        kBitOnWhenOpened = 20,
        kBitOnWhenClosing = 21,
        kBitOffWhenOpened = 22,
        kBitOffWhenClosing = 23,
        kWordWrite = 32,
        kWordWriteWhenOpened = 37,
        kWordWriteWhenClosing = 38,
        kKeypadNavigation = 240,
    };

    using CRtElement::CRtElement;

    int Load(uint32_t a_RecordOffset) override;
    int Refresh() override;
    int Draw() override;
    int Press() override;
    int Release() override;
    void ScreenEvent(int a_Kind) override;
    CRtElement* MatchKey(const RtEvent& a_Event) override;
    CRtElement* HitTest(const RtRect& a_Rect) override;
    bool IsValid() const override { return true; }

    uint32_t ActionCode() const { return (m_Descriptor[0] >> 8) & 0xFF; }
    uint32_t KeyCode() const { return (m_Descriptor[0] >> 16) & 0x3F; }
    uint32_t RepeatInterval() const { return m_RepeatInterval; }

private:
    void RunAction();
    void Write(int32_t a_Value);
    void Modify();
    bool IsRepeating() const;
    int32_t Parameter(int a_N) const { return int32_t(m_Descriptor[size_t(a_N)]); }

    std::array<uint32_t, 5> m_Descriptor{};
    uint32_t m_Access = 0;
    uint32_t m_RepeatInterval = 0;
};
