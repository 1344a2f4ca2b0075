/*
 * Turns request reports and raised bits into the one message shown. Port workers leave a report in
 * a single atomic slot, and each step empties it into a counter for that port and station, picks
 * the current message and marks the box dirty if the message changed. Raised messages come before
 * counted failures, which show once a count reaches its limit and while their time window lasts.
 * Painting uses the message and blink phase that the last step left.
 */
#include "RtMessages.h"

#include "RtCanvas.h"
#include "RtRuntime.h"

#include <algorithm>
#include <cstdio>

namespace {

// Indexed by level: ten timeouts give level 1 and ten errors level 2.
constexpr uint8_t kLimits[4] = {0, 10, 10, 1};

// The texts in GBK (Chinese) and ASCII (English), trailing blanks included.
const char kTimeoutZh[] = "COM%d PLC%d \xB3\xAC \xCA\xB1  ";
const char kErrorZh[] = "COM%d PLC%d \xB4\xED\xCE\xF3  ";
const char kInvalidZh[] = "\xCA\xFD \xD6\xB5 \xCE\xDE \xD0\xA7 ";
const char kNoDataZh[] = "\xD7\xE9 \xCC\xAC \xCE\xDE \xD0\xA7 ";
const char kTimeoutEn[] = "COM%d PLC%d Timeout";
const char kErrorEn[] = "COM%d PLC%d Error  ";
const char kInvalidEn[] = "Data Invalid";
const char kNoDataEn[] = "No User Data";

} // namespace

CRtMessages::CRtMessages(CRtRuntime& a_Runtime) : m_Runtime(a_Runtime), m_Box(a_Runtime) {}

CRtMessages::~CRtMessages() = default;

void CRtMessages::Raise(uint32_t a_N)
{
    // Shifting a 32-bit value by 32 or more is undefined, so larger numbers are ignored.
    if (a_N < 32)
        m_Raised |= 1u << a_N;
}

void CRtMessages::Clear(uint32_t a_N)
{
    if (a_N < 32)
        m_Raised &= ~(1u << a_N);
}

void CRtMessages::Report(uint32_t a_Kind, uint8_t a_Port, uint8_t a_Station)
{
    uint32_t empty = 0;
    // Zero means an empty slot, and the exchange stores only then. A timeout (3) on port 1,
    // station 5 is packed as 0x50103.
    m_Report.compare_exchange_strong(empty, a_Kind | uint32_t(a_Port) << 8 | uint32_t(a_Station) << 16);
}

// The lowest level at its limit wins, so timeouts hide errors of the same station.
uint32_t CRtMessages::Counter::Level() const
{
    for (uint32_t i = 1; i <= 3; ++i)
        if (counts[i] >= kLimits[i])
            return i;
    return 0;
}

std::string CRtMessages::TextOf(uint32_t a_Code)
{
    const bool english = m_Runtime.System().IsEnglish();
    switch (a_Code) {
    case 1:
    case 2: {
        std::string text;
        for (const Counter& c : m_Counters) {
            const uint32_t level = c.Level();
            if (level != 1 && level != 2)
                continue;
            const char* format = level == 1 ? (english ? kTimeoutEn : kTimeoutZh) : (english ? kErrorEn : kErrorZh);
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, format, c.port, c.station);
            text = buffer;
        }
        return text;
    }
    case kMessageDataInvalid:
        return english ? kInvalidEn : kInvalidZh;
    case kMessageNoUserData:
        return english ? kNoDataEn : kNoDataZh;
    default:
        return {};
    }
}

std::string CRtMessages::CurrentText() { return TextOf(m_Current); }

void CRtMessages::TakeReport()
{
    const uint32_t report = m_Report.exchange(0);
    if (!report)
        return;
    const uint32_t kind = report & 0xFF;
    const uint8_t port = uint8_t(report >> 8), station = uint8_t(report >> 16);
    auto entry = std::find_if(m_Counters.begin(), m_Counters.end(),
                              [&](const Counter& c) { return c.port == port && c.station == station; });
    if (kind == kReportSuccess) {
        // One success clears the counts and the time window; a station without an entry needs
        // none.
        if (entry != m_Counters.end())
            *entry = Counter{port, station, {}, 0};
        return;
    }
    if (entry == m_Counters.end())
        entry = m_Counters.insert(m_Counters.begin(), Counter{port, station, {}, 0});
    const int which = kind == kReportTimeout ? 1 : 2;
    // Counts stop at the limit, so taking one off later is enough to drop below it.
    if (entry->counts[which] < kLimits[which])
        ++entry->counts[which];
}

// Byte 33 of the port record gives the window in tens of ticks, so 3 means 30 ticks; zero or no
// record means no limit. The first call starts the window.
bool CRtMessages::InsideWindow(Counter& a_Counter)
{
    const uint8_t* record = m_Runtime.Image().FindPortRecord(a_Counter.port);
    const uint32_t now = m_Runtime.Ticks().Count();
    if (!record || record[33] == 0)
        return true;
    if (a_Counter.firstShown == 0) {
        // Zero marks a window not yet started, so a start at tick 0 is stored as 1.
        a_Counter.firstShown = now ? now : 1;
        return true;
    }
    // Unsigned subtraction stays right when the tick count wraps.
    return now - a_Counter.firstShown < uint32_t(record[33]) * 10;
}

uint32_t CRtMessages::ChooseCurrent()
{
    // The highest raised number wins, so message 5 hides message 4.
    for (uint32_t n = 15; n >= 4; --n)
        if (IsRaised(n))
            return n;
    for (Counter& c : m_Counters) {
        const uint32_t level = c.Level();
        if (level >= 1 && level <= 3 && InsideWindow(c))
            return level;
    }
    return 0;
}

void CRtMessages::InvalidateBox(size_t a_Length)
{
    if (!m_Runtime.WindowManager().IsStarted())
        return;
    m_Box.Place(int(a_Length));
    m_Runtime.WindowManager().AddDirty(m_Box.Rect());
}

void CRtMessages::Step()
{
    // Measured before the message can change, so that the old box can be cleared too.
    const size_t length = CurrentText().size();
    if (IsRaised(kMessageDataInvalid)) {
        const uint32_t now = m_Runtime.Ticks().Count();
        // The time runs from the first step that sees the message; raising it again meanwhile does
        // not extend it.
        if (!m_TimingMessage4) {
            m_TimingMessage4 = true;
            m_Message4Start = now;
        } else if (now - m_Message4Start >= kInvalidTicks) {
            Clear(kMessageDataInvalid);
            m_TimingMessage4 = false;
        }
    }
    if (length && m_Runtime.Ticks().Elapsed(kSlotMessageBlink, 4)) {
        // Bit 0 of the raised word is the blink phase, not a message.
        m_Raised ^= 1;
        InvalidateBox(length);
    }
    TakeReport();
    for (int port = 0; port < 2; ++port)
        if (m_Runtime.Port(uint8_t(port)).TakeMessageFlag())
            AfterScreenChange();
    const uint32_t code = ChooseCurrent();
    if (code != m_Current) {
        const size_t old = length;
        m_Current = code;
        // The longer of the two texts covers both the old and the new box.
        InvalidateBox(std::max(old, CurrentText().size()));
    }
}

// Hides a counted failure until its station fails again, by taking one off each count at its
// limit, such as 10 to 9. It handles the first counter still inside its window and then stops.
void CRtMessages::AfterScreenChange()
{
    if (m_Current < 1 || m_Current > 3)
        return;
    for (Counter& c : m_Counters) {
        if (!InsideWindow(c))
            continue;
        const uint32_t level = c.Level();
        m_Current = level;
        if (level >= 1 && level <= 3) {
            // A waiting failure of the same station would bring the count straight back to its
            // limit, so it is dropped.
            uint32_t report = m_Report.load();
            if (report && uint8_t(report >> 8) == c.port && uint8_t(report >> 16) == c.station &&
                (report & 0xFF) != kReportSuccess)
                m_Report.compare_exchange_strong(report, 0);
            for (uint32_t i = 1; i <= 3; ++i)
                if (c.counts[i] >= kLimits[i] && c.counts[i] > 0)
                    --c.counts[i];
        }
        return;
    }
}

void CRtMessages::Paint(CRtWindowManager& a_Manager)
{
    const std::string text = CurrentText();
    if (text.empty() || !BlinkOn())
        return;
    m_Box.Place(int(text.size()));
    m_Box.Paint(a_Manager);
}
