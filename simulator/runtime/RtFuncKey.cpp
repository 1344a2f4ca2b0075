/*
 * Turns a function key's record into behaviour. Load unpacks the descriptor and access words, from
 * which the other methods take the action, key code, parameters and required level. A press first
 * passes CheckAccess; a refused one arms the password gate, an accepted one either starts
 * repeating or runs its action once. Values leave through the port of variable 1, as a plain write
 * or as a change by the present value. While a repeating key is held, Refresh makes the steps
 * until Release clears the interval, and ScreenEvent runs the actions tied to opening and closing.
 */
#include "RtFuncKey.h"

#include "RtAlarmManager.h"
#include "RtImage.h"
#include "RtImageRecords.h"
#include "RtRuntime.h"
#include "RtVariable.h"

#include <cstring>

namespace {

// Flags in descriptor word 0, above the action (bits 8-15) and the key code (bits 16-21). For
// example 0x00051000 is key 5 with action 16, kBitOn. kAlwaysAskBit belongs to the access word
// instead.
constexpr uint32_t kInvertedBit = 1u << 22;
constexpr uint32_t kImmediateBit = 1u << 23;
constexpr uint32_t kGateFlagBit = 1u << 24;
constexpr uint32_t kAlwaysAskBit = 1u << 8;
// Bit 1 of internal register 246: screen actions skip return and gate jumps.
constexpr uint16_t kSkipOnReturnJumps = 0x0002;

// Levels run from 0 to 63: access word 0x0C00 asks for level 3, and 0x0D00 for level 3 with the
// always-ask bit.
uint8_t RequiredLevel(uint32_t a_Access) { return uint8_t((a_Access >> 10) & 0x3F); }

} // namespace

bool CheckAccess(CRtRuntime& a_Runtime, uint32_t a_Access, uint32_t a_ElementKey)
{
    // This has to come before the always-ask test, which would otherwise refuse the key even after
    // a good password.
    if (a_Runtime.Gate().TakeAuthorisation(a_ElementKey))
        return true;
    if (a_Access & kAlwaysAskBit)
        return false;
    return a_Runtime.WindowManager().UserLevel() >= RequiredLevel(a_Access);
}

void ArmPasswordGate(CRtRuntime& a_Runtime, uint32_t a_Access, uint32_t a_ElementKey, bool a_Restore)
{
    const uint32_t frame = a_Runtime.Screen().FrameNumber();
    a_Runtime.Gate().Arm(frame, frame, RequiredLevel(a_Access), a_ElementKey, a_Restore);
}

int CRtFunctionKey::Load(uint32_t a_RecordOffset)
{
    if (!CRtElement::Load(a_RecordOffset))
        return 0;
    CRtImage& image = m_Runtime.Image();
    // The descriptor and the access word are read one after the other, following what the base
    // Load has read, so the order of these calls must match the record.
    m_Descriptor.fill(0);
    image.ReadRecord(m_Descriptor.data(), sizeof m_Descriptor);
    m_Access = 0;
    image.ReadRecord(&m_Access, sizeof m_Access);
    SetState(kTextInverted, m_Descriptor[0] & kInvertedBit);
    SetState(kCopyOr, ActionCode() == kKeypadNavigation || KeyCode() == 0);
    return 1;
}

bool CRtFunctionKey::IsRepeating() const
{
    const uint32_t code = ActionCode();
    return code == RtValueAction::kRepeatAdd || code == RtValueAction::kRepeatSubtract ||
           code == RtValueAction::kRepeatAddWrap;
}

void CRtFunctionKey::Write(int32_t a_Value)
{
    // The value goes to variable 1; variable 0 is the one StateIndex reads. A key without variable
    // 1, or with one longer than the 8-byte buffer, writes nothing.
    const CRtVariable* variable = Variable(1);
    if (!variable || variable->Address().ByteLength() > 8)
        return;
    // The value fills the first four bytes and the rest stay zero, so a variable of up to 8 bytes
    // never makes the port read past the buffer.
    uint8_t bytes[8] = {};
    const uint32_t value = uint32_t(a_Value);
    std::memcpy(bytes, &value, sizeof value);
    m_Runtime.Port(variable->Address().Port()).RequestWrite(*variable, bytes);
}

void CRtFunctionKey::Modify()
{
    // The present value is not read here: the port applies the action, so a PLC variable is read,
    // changed and written in one go by the worker.
    const CRtVariable* variable = Variable(1);
    if (!variable)
        return;
    RtValueAction action;
    action.code = ActionCode();
    // Descriptor words 1 to 4 become p[0] to p[3].
    for (int n = 0; n < 4; ++n)
        action.p[size_t(n)] = Parameter(n + 1);
    m_Runtime.Port(variable->Address().Port()).RequestAction(*variable, action);
}

void CRtFunctionKey::RunAction()
{
    CRtWindowManager& manager = m_Runtime.WindowManager();
    switch (ActionCode()) {
    case kJumpToScreen:
        // The alarm screen comes over the current screen, never as a plain
        // jump: leaving it returns to the screen it covered.
        if (uint32_t(Parameter(1)) == m_Runtime.Alarms().AlarmScreen() && Parameter(1) > 0)
            m_Runtime.Alarms().ShowScreen();
        else
            manager.PostJump(kEventJump, uint32_t(Parameter(1)));
        break;
    case kJumpBack:
        manager.JumpToPrevious();
        break;
    case kJumpPassword:
        manager.PostJump(kEventGateJump, m_Runtime.System().PasswordScreen());
        break;
    case kShowAlarms:
        m_Runtime.Alarms().ShowScreen();
        break;
    case kBitOn:
        Write(1);
        break;
    case kBitOff:
        Write(0);
        break;
    case kBitMomentary:
        // The hold lasts from press to release, where the matching write of 0 is made.
        m_Runtime.Screen().SetState(kHoldJumps, true);
        Write(1);
        break;
    case kWordWrite:
        Write(Parameter(1));
        break;
    case RtValueAction::kToggle:
    case RtValueAction::kAdd:
    case RtValueAction::kSubtract:
    case RtValueAction::kAddWrap:
        Modify();
        break;
    case kKeypadNavigation:
        m_Runtime.Keypad().OpenNavigation(m_Key);
        Invalidate();
        break;
    // The codes for opening and closing end up here, so pressing such a key does nothing, though
    // Press still returns 1.
    default:
        break;
    }
}

int CRtFunctionKey::Press()
{
    if (!CheckAccess(m_Runtime, m_Access, m_Key)) {
        ArmPasswordGate(m_Runtime, m_Access, m_Key, m_Descriptor[0] & kGateFlagBit);
        return 0;
    }
    // Parameter 3 is the wait before the first timed step and parameter 4 the wait between later
    // ones. With 500 and 100, steps fall due at 500, 600 and 700 after the press, plus one at the
    // press itself if the immediate bit is set.
    if (IsRepeating()) {
        if (m_Descriptor[0] & kImmediateBit)
            Modify();
        m_RepeatInterval = uint32_t(Parameter(3));
        RateLimit(0);  // the interval counts from the press
    } else {
        RunAction();
    }
    return 1;
}

int CRtFunctionKey::Release()
{
    m_RepeatInterval = 0;
    if (ActionCode() == kBitMomentary) {
        // The write of 0 is requested before jumps are released, while the screen is still held.
        Write(0);
        m_Runtime.Screen().SetState(kHoldJumps, false);
    }
    return 1;
}

int CRtFunctionKey::Refresh()
{
    if (m_RepeatInterval > 0 && RateLimit(m_RepeatInterval)) {
        Modify();
        // A parameter 4 of 0 stops the repeat after this step, since the test above needs an
        // interval over 0.
        m_RepeatInterval = uint32_t(Parameter(4));
    }
    CRtKeypad& keypad = m_Runtime.Keypad();
    if (keypad.IsNavigating(m_Key)) {
        if (keypad.TakeChanged())
            Invalidate();
    } else {
        BlinkFocus();
    }
    return 0;
}

void CRtFunctionKey::ScreenEvent(int a_Kind)
{
    // Any kind other than 7 counts as closing.
    const bool opened = a_Kind == 7;
    if (m_Runtime.Registers().GetWord(CRtRegisters::kRegSimulation) & kSkipOnReturnJumps) {
        const uint32_t kind = m_Runtime.WindowManager().JumpKindOfLast();
        // With the register bit set, a detour through the password screen triggers neither the
        // closing actions on the way out nor the opening actions on the way back.
        if (opened ? kind == CRtWindowManager::kJumpReturn : kind == CRtWindowManager::kJumpGate)
            return;
    }
    switch (ActionCode()) {
    case kBitOnWhenOpened:
        if (opened)
            Write(1);
        break;
    case kBitOffWhenOpened:
        if (opened)
            Write(0);
        break;
    case kWordWriteWhenOpened:
        if (opened)
            Write(Parameter(1));
        break;
    case kBitOnWhenClosing:
        if (!opened)
            Write(1);
        break;
    case kBitOffWhenClosing:
        if (!opened)
            Write(0);
        break;
    case kWordWriteWhenClosing:
        if (!opened)
            Write(Parameter(1));
        break;
    default:
        break;
    }
}

CRtElement* CRtFunctionKey::MatchKey(const RtEvent& a_Event)
{
    // Key code 0 means that no key is bound, so it must not match an event whose value is 0.
    if ((a_Event.code == kEventKeyPress || a_Event.code == kEventKeyRelease) && a_Event.value == KeyCode() &&
        KeyCode() != 0)
        return this;
    return CRtElement::MatchKey(a_Event);
}

CRtElement* CRtFunctionKey::HitTest(const RtRect& a_Rect)
{
    // A navigation key cannot be hit by position; it is reached through its key code.
    return ActionCode() == kKeypadNavigation ? nullptr : CRtElement::HitTest(a_Rect);
}

int CRtFunctionKey::Draw()
{
    if (!m_Target)
        return 0;
    const CRtImageText text = CRtImageText::At(m_Runtime.Image(), TextOfState(0));
    if (text.IsValid())
        text.Draw(*m_Target, {0, 0}, Has(kTextInverted), nullptr);
    CRtKeypad& keypad = m_Runtime.Keypad();
    // Inverting the key's rectangle in one of the two blink phases makes it flash while navigation
    // is open.
    if (keypad.IsNavigating(m_Key) && !keypad.BlinkPhase())
        m_Runtime.WindowManager().SetInvertRect(ScreenRect());
    return 1;
}
