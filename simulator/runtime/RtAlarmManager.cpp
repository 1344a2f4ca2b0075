/*
 * Builds watched alarms from the image's alarm section and, at each Step, turns changes of their
 * values into an active list, a beep and jumps to and from the alarm screen. Load registers the
 * variables that lie outside the panel as continuous reads with their ports, so Evaluate later
 * just picks up what the port last fetched. TakeChanges edits the list and stamps the time, and
 * Step then decides about the screen. The bits in m_Flags link these steps: ShowScreen and
 * CloseScreen set or clear the screen bits that the next Step looks at.
 */
#include "RtAlarmManager.h"

#include "RtCommPort.h"
#include "RtEvent.h"
#include "RtHost.h"
#include "RtImage.h"
#include "RtRuntime.h"
#include "RtVariable.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kEventsSection = 5;
constexpr uint32_t kHeadSize = 12;
constexpr uint32_t kTicksPerSecond = 10;
constexpr uint32_t kFlagWord = 1u << 0;
constexpr uint32_t kFlagActiveAtOne = 1u << 4;
constexpr uint32_t kFlagBeep = 1u << 5;

enum Comparison : uint32_t { kLess = 0, kGreater = 1, kInside = 2, kOutside = 3, kAtLeast = 4, kAtMost = 5 };

// Two-byte elements are sign-extended from 16 bits, so the bytes FF FF give -1 and compare
// correctly with negative limits.
int32_t SignedValue(const std::vector<uint8_t>& a_Bytes, uint32_t a_ElementSize)
{
    uint32_t value = 0;
    std::memcpy(&value, a_Bytes.data(), std::min<size_t>(sizeof value, a_Bytes.size()));
    return a_ElementSize == 2 ? int32_t(int16_t(uint16_t(value))) : int32_t(value);
}

} // namespace

CRtAlarm::CRtAlarm(CRtRuntime& a_Runtime, const uint8_t* a_Record) : m_Runtime(a_Runtime)
{
    std::memcpy(&m_Flags, a_Record, 4);
    std::memcpy(&m_A, a_Record + 4, 4);
    std::memcpy(&m_B, a_Record + 8, 4);
    std::memcpy(&m_BeepSeconds, a_Record + 12, 2);
    std::memcpy(&m_MessageOffset, a_Record + 28, 4);
    m_Variable = std::make_unique<CRtVariable>(CRtAddress(a_Record + 16));
    // The copy takes the address's whole byte length, whatever its count.
    m_Bytes.resize(std::max<uint32_t>(m_Variable->Address().ByteLength(), sizeof(uint32_t)));
}

CRtAlarm::~CRtAlarm() = default;

uint16_t CRtAlarm::BeepSeconds() const
{
    return (m_Flags & kFlagBeep) ? m_BeepSeconds : 0;
}

// Without the word flag, any nonzero value counts as one and is compared with the wanted polarity.
// Otherwise bits 1 to 3 select the comparison, with m_A as the upper limit and m_B as the lower:
// flags 0x05 select kInside, which with m_A 100 and m_B 20 is active from 20 to 100 inclusive.
bool CRtAlarm::IsActiveFor(int32_t v) const
{
    if (!(m_Flags & kFlagWord))
        return (v != 0) == bool(m_Flags & kFlagActiveAtOne);
    switch ((m_Flags >> 1) & 0x7) {
    case kLess: return v < m_A;
    case kGreater: return v > m_B;
    case kInside: return m_B <= v && v <= m_A;
    case kOutside: return v < m_B || v > m_A;
    case kAtLeast: return v >= m_B;
    case kAtMost: return v <= m_A;
    default: return false;
    }
}

bool CRtAlarm::Evaluate()
{
    const CRtAddress& address = m_Variable->Address();
    // A short value fills only part of the buffer, so bytes left from the last read must not reach
    // the 32-bit value.
    std::fill(m_Bytes.begin(), m_Bytes.end(), 0);
    // A missing or failed read keeps the last state, so a communication failure neither raises nor
    // ends an alarm.
    if (m_Runtime.Port(address.Port()).ReadValue(*m_Variable, m_Bytes.data(), kReadContinuous) == 0
        || m_Variable->Status() != kStatusOk)
        return false;
    const bool active = IsActiveFor(SignedValue(m_Bytes, address.ElementSize()));
    if (active == m_Active)
        return false;
    m_Active = active;
    return true;
}

void CRtAlarm::TakeStamp(const std::tm& a_Panel)
{
    m_Stamp = {uint16_t(a_Panel.tm_year + 1900), uint16_t(a_Panel.tm_mon + 1), uint16_t(a_Panel.tm_mday),
               uint16_t(a_Panel.tm_hour), uint16_t(a_Panel.tm_min), uint16_t(a_Panel.tm_sec)};
}

CRtAlarmManager::CRtAlarmManager(CRtRuntime& a_Runtime) : m_Runtime(a_Runtime) {}

// The list links nodes embedded in the alarms, so it is emptied while they still exist; Load
// clears in the same order.
CRtAlarmManager::~CRtAlarmManager() { m_Active.Clear(); }

void CRtAlarmManager::Load()
{
    m_Active.Clear();
    m_Alarms.clear();
    m_Flags = 0;
    const CRtImage& image = m_Runtime.Image();
    const uint32_t section = image.SectionOffset(kEventsSection);
    if (!section || !image.Span(section, kHeadSize))
        return;
    const uint32_t count = image.U32(section);
    if (count >= kMaxAlarms)
        return;
    // Only the pop-up bit comes from the image; the other bits are run-time state and start at
    // zero.
    m_Flags = image.U16(section + 4) & kPopUp;
    m_Screen = image.U16(section + 6);
    m_GlyphText = image.U32(section + 8);
    for (uint32_t n = 0; n < count; ++n) {
        // A table of record offsets follows the head. Entries without a usable record are skipped,
        // so Count() can be lower than the stored count.
        const uint32_t offset = image.U32(section + kHeadSize + 4 * n);
        const uint8_t* record = offset ? image.Span(offset, CRtAlarm::kRecordSize) : nullptr;
        if (!record)
            continue;
        auto alarm = std::make_unique<CRtAlarm>(m_Runtime, record);
        CRtVariable& variable = alarm->Variable();
        if (!variable.Address().IsPanel())
            m_Runtime.Port(variable.Address().Port()).Register(variable, kReadContinuous);
        m_Alarms.push_back(std::move(alarm));
    }
}

bool CRtAlarmManager::TakeChanges()
{
    bool newAlarm = false;
    for (const auto& alarm : m_Alarms) {
        if (!alarm->Evaluate())
            continue;
        m_Flags |= kListChanged;
        if (!alarm->IsActive()) {
            m_Active.Remove(&alarm->m_ActiveNode);
            if (m_Active.IsEmpty())
                CloseScreen();
            continue;
        }
        alarm->TakeStamp(m_Runtime.Registers().Clock().Get(m_Runtime.Host().Now()));
        m_Active.AddHead(&alarm->m_ActiveNode);
        // m_BeepRemaining is not counted down but keeps the full time until the slot elapses. An
        // alarm of 3 seconds therefore changes nothing while 5 is set, and one of 8 starts a new 8
        // seconds.
        if (alarm->BeepSeconds() > m_BeepRemaining) {
            m_Runtime.Ticks().Elapsed(kSlotAlarmBeep, 0);  // restarts the slot
            m_BeepRemaining = alarm->BeepSeconds();
        }
        newAlarm = true;
    }
    return newAlarm;
}

void CRtAlarmManager::Beep()
{
    if (m_BeepRemaining == 0)
        return;
    m_Runtime.Beep();
    if (m_Runtime.Ticks().Elapsed(kSlotAlarmBeep, m_BeepRemaining * kTicksPerSecond))
        m_BeepRemaining = 0;
}

void CRtAlarmManager::Step()
{
    // The changed bit lasts from one step to the next, so users of the list have to look at it in
    // between.
    m_Flags &= ~kListChanged;
    // A jump that ShowScreen refuses is remembered in kScreenWanted and tried again in later
    // steps.
    if (TakeChanges() && (m_Flags & kPopUp) && !ShowScreen())
        m_Flags |= kScreenWanted;
    Beep();
    // Jumps are posted as events, so the current frame number is judged only once the queue is
    // empty.
    if (m_Runtime.WindowManager().QueuedEvents() != 0)
        return;
    // If the last alarm ends while its jump is still queued, CloseScreen clears kScreenShown
    // before the screen is up; the second branch then closes it when it appears.
    if (m_Flags & kScreenWanted)
        ShowScreen();
    else if (!(m_Flags & kScreenShown) && IsAlarmScreenShown())
        CloseScreen();
}

bool CRtAlarmManager::IsAlarmScreenShown() const
{
    // Over the base screen: a base screen that has the alarm screen's number
    // is an ordinary screen.
    const uint32_t current = m_Runtime.Screen().FrameNumber();
    return m_Screen != 0 && current == m_Screen && current != m_Runtime.WindowManager().BaseScreen();
}

int CRtAlarmManager::ShowScreen()
{
    CRtScreenManager& screen = m_Runtime.Screen();
    const CRtSystem& system = m_Runtime.System();
    const uint32_t current = screen.FrameNumber();
    const bool saver = current == uint32_t(system.SaverScreen());
    if (screen.IsSpecial() && !saver)
        return 0;
    const bool password = current == uint32_t(system.PasswordScreen());
    // Closing leads back to a saver or password screen that was current, otherwise to the base
    // screen.
    m_ReturnScreen = (saver || password) && current != 0 ? current : m_Runtime.WindowManager().BaseScreen();
    m_Runtime.WindowManager().PostJump(kEventGateJump, m_Screen);
    m_Flags = (m_Flags | kScreenShown) & ~kScreenWanted;
    return 1;
}

void CRtAlarmManager::CloseScreen()
{
    if (IsAlarmScreenShown()) {
        if (m_ReturnScreen)
            m_Runtime.WindowManager().PostJump(kEventReturnJump, m_ReturnScreen);
        else
            m_Runtime.WindowManager().ReturnToBase();
        m_ReturnScreen = 0;
    }
    // Cleared even when the screen is not up, which also drops a jump still wanted.
    m_Flags &= ~(kScreenWanted | kScreenShown);
}
