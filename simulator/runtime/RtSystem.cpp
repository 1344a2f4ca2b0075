/*
 * Holds the panel's settings as raw record bytes and runs the services that depend on them. Poll
 * checks the screen-switch variable, the saver, the entered password and the user level in that
 * order, and screen changes are posted as jumps to the window manager. A non-zero saver return
 * frame doubles as the sign that the saver is active, so WakeUp uses it before clearing it.
 */
#include "RtSystem.h"

#include "RtHost.h"
#include "RtImage.h"
#include "RtRuntime.h"
#include "RtVariable.h"

#include <cstring>

CRtSystem::CRtSystem(CRtRuntime& a_Runtime) : m_Runtime(a_Runtime) {}

CRtSystem::~CRtSystem() = default;

void CRtSystem::Load(const CRtImage& a_Image)
{
    // Old settings and variables go first, so an image without a system record leaves zeros and no
    // variables.
    m_Record.fill(0);
    m_ScreenSwitch.reset();
    m_CurrentScreen.reset();
    const uint32_t section = a_Image.SectionOffset(0);
    const uint8_t* record = section ? a_Image.Span(section, CRtImage::kSystemRecordSize) : nullptr;
    if (!record)
        return;
    std::memcpy(m_Record.data(), record, m_Record.size());
    LoadControlBlock(a_Image);
}

void CRtSystem::LoadControlBlock(const CRtImage& a_Image)
{
    const uint32_t block = ControlBlock();
    const uint8_t count = a_Image.U8(block);
    if (!block || (count != 1 && count != 2))
        return;
    const uint16_t control = a_Image.U16(block + 2);
    uint32_t at = block + 4;
    // Addresses are packed without gaps for absent variables. With control 2 the current-screen
    // address stands at block + 4; with control 3 it follows the screen-switch address.
    auto next = [&]() -> std::unique_ptr<CRtVariable> {
        const uint8_t* record = a_Image.Span(at, CRtAddress::kSize);
        at += CRtAddress::kSize;
        return record ? std::make_unique<CRtVariable>(CRtAddress(record)) : nullptr;
    };
    if (control & 1)
        m_ScreenSwitch = next();
    if (control & 2)
        m_CurrentScreen = next();
}

void CRtSystem::RegisterScreenSwitch()
{
    if (m_ScreenSwitch)
        m_Runtime.Port(m_ScreenSwitch->Address().Port()).Register(*m_ScreenSwitch, kReadContinuous);
}

void CRtSystem::Poll()
{
    CheckScreenSwitch();
    ScreenSaver();
    CheckPassword();
    CheckUserLevel();
}

void CRtSystem::CheckScreenSwitch()
{
    if (!m_ScreenSwitch)
        return;
    uint8_t bytes[256] = {};
    // A longer variable would overrun the buffer that ReadValue fills.
    if (m_ScreenSwitch->Address().ByteLength() > sizeof bytes)
        return;
    const uint32_t n =
        m_Runtime.Port(m_ScreenSwitch->Address().Port()).ReadValue(*m_ScreenSwitch, bytes, kReadContinuous);
    if (!n || m_ScreenSwitch->Status() != kStatusOk)
        return;
    uint32_t value = 0;
    std::memcpy(&value, bytes, std::min<uint32_t>(n, 4));
    // Only a change causes a jump: a PLC that holds 5 jumps once, while 5, 0, 5 jumps twice,
    // because 0 is remembered without a jump.
    if (value == m_LastSwitch)
        return;
    if (value)
        m_Runtime.WindowManager().PostJump(kEventJump, value);
    m_LastSwitch = value;
}

void CRtSystem::ScreenSaver()
{
    if (SaverActive() || SaverMinutes() == 0)
        return;
    // WakeUp restarts this slot, so it measures the time since the last wake-up call. A setting of
    // 5 minutes waits 3000 ticks.
    if (!m_Runtime.Ticks().Elapsed(kSlotScreenSaver, uint32_t(SaverMinutes()) * kTicksPerMinute))
        return;
    CRtWindowManager& manager = m_Runtime.WindowManager();
    m_SaverReturn = m_Runtime.Screen().FrameNumber();
    if (!(Flags() & kFlagBacklightOnly)) {
        // Waking should not lead back to the password screen, so the frame behind it is remembered
        // instead: the gate's return screen, or the base screen when the gate is idle.
        if (m_SaverReturn == uint32_t(PasswordScreen())) {
            const CRtPasswordGate& gate = m_Runtime.Gate();
            m_SaverReturn = gate.IsActive() ? gate.ReturnScreen() : manager.BaseScreen();
        }
        manager.PostJump(kEventGateJump, uint32_t(uint16_t(SaverScreen())));
    }
    m_Backlight = false;
    m_Runtime.Host().RequestRepaint();
}

void CRtSystem::CheckPassword()
{
    CRtRegisters& registers = m_Runtime.Registers();
    if (!registers.PasswordEntered())
        return;
    const uint8_t level = PasswordLevel(registers.GetDword(CRtRegisters::kRegPasswordLow));
    if (level > 0) {
        m_Runtime.Gate().PasswordEntered(level);
        m_Runtime.WindowManager().SetUserLevel(level);
    }
    // The entry is cleared whether or not it matched, so each one is judged once; a wrong password
    // leaves the level as it was.
    registers.SetDword(CRtRegisters::kRegPasswordLow, 0);
    registers.ClearPasswordEntered();
}

void CRtSystem::CheckUserLevel()
{
    CRtWindowManager& manager = m_Runtime.WindowManager();
    CRtRegisters& registers = m_Runtime.Registers();
    const int16_t level = registers.GetWord(CRtRegisters::kRegUserLevel);
    // The register can lower the level but not raise it. At level 3, writing 1 lowers it to 1,
    // while writing 5 is overwritten with 3; negative values count as 0.
    if (level < int16_t(manager.UserLevel()))
        manager.SetUserLevel(uint8_t(std::max<int16_t>(level, 0)));
    else if (level > int16_t(manager.UserLevel()))
        registers.SetWord(CRtRegisters::kRegUserLevel, int16_t(manager.UserLevel()));
}

void CRtSystem::WriteCurrentScreen(uint32_t a_Frame)
{
    if (!m_CurrentScreen)
        return;
    uint8_t bytes[256] = {};
    const uint32_t length = m_CurrentScreen->Address().ByteLength();
    if (length > sizeof bytes)
        return;
    // At most four bytes carry the number and the rest of a longer variable is written as zero.
    std::memcpy(bytes, &a_Frame, std::min<uint32_t>(length, 4));
    m_Runtime.Port(m_CurrentScreen->Address().Port()).RequestWrite(*m_CurrentScreen, bytes);
}

bool CRtSystem::WakeUp()
{
    if (!m_Backlight) {
        m_Backlight = true;
        m_Runtime.WindowManager().MarkAllDirty();
        m_Runtime.Host().RequestRepaint();
    }
    // An interval of 0 always fires, which restarts the saver's idle time.
    m_Runtime.Ticks().Elapsed(kSlotScreenSaver, 0);
    if (!SaverActive())
        return false;
    m_Runtime.WindowManager().PostJump(kEventReturnJump, m_SaverReturn);
    if (Flags() & kFlagPasswordAfterSaver)
        m_Runtime.Gate().Arm(m_SaverReturn, 0, WakeUpLevel(), 0, false);
    m_SaverReturn = 0;
    return true;
}

uint8_t CRtSystem::PasswordLevel(uint32_t a_Value) const
{
    // Bit i - 1 of the mask puts password i (user level i) in force.
    for (int level = 8; level >= 1; --level)
        if ((PasswordMask() & (1u << (level - 1))) && Password(level - 1) == a_Value)
            return uint8_t(level);
    return 0;
}
