/*
 * Draws the active alarms as rows of number, date, time and message, starting at a scroll
 * position. Load takes the row format from the element's record, and Refresh and Navigate keep the
 * scroll position inside the list and ask for a redraw when it matters. Draw then walks the alarm
 * manager's active list from that position, builds each row's text with RowText and paints it with
 * the alarm glyphs, followed by the alarm's own message.
 */
#include "RtAlarmList.h"

#include "RtAlarmManager.h"
#include "RtBytes.h"
#include "RtCanvas.h"
#include "RtImage.h"
#include "RtImageRecords.h"
#include "RtRuntime.h"

#include <cstdio>

namespace {

constexpr uint32_t kNumberRows = 1u << 8;
// The date style sits in bits 9 to 11 of the format word and the time style in bits 12 to 14, each
// read through kStyleBits.
constexpr int kDateShift = 9;
constexpr int kTimeShift = 12;
constexpr uint32_t kStyleBits = 0x7;
constexpr uint32_t kFourDigitYear = 1u << 16;
constexpr uint32_t kNoLeadingZero = 1u << 17;
// Includes a terminating zero, so a row has at most 31 characters.
constexpr size_t kRowBuffer = 32;

enum DateStyle : uint32_t { kDayMonthYear = 1, kMonthDayYear = 2, kYearMonthDay = 3, kMonthDay = 4 };
enum TimeStyle : uint32_t { kSeconds = 1, kMinutes = 2 };

std::string Format(const char* a_Format, int a_Value)
{
    char text[16] = {};
    std::snprintf(text, sizeof text, a_Format, a_Value);
    return text;
}

} // namespace

int CRtAlarmListElement::Load(uint32_t a_RecordOffset)
{
    if (!CRtElement::Load(a_RecordOffset))
        return 0;
    uint8_t record[8] = {};
    m_Runtime.Image().ReadRecord(record, sizeof record);
    m_Word = RtU32At(record);
    m_Separator = char(record[4]);
    m_Scroll = 0;
    return 1;
}

int CRtAlarmListElement::Refresh()
{
    const CRtAlarmManager& alarms = m_Runtime.Alarms();
    // Alarms may have gone since the last pass: at scroll position 4 with 3 alarms left, the
    // position becomes 2.
    if (alarms.Flags() & CRtAlarmManager::kListChanged) {
        const uint32_t count = alarms.ActiveList().Count();
        // Within 0..count - 1, and 0 with no active alarm.
        if (m_Scroll >= count)
            m_Scroll = count ? count - 1 : 0;
        Invalidate();
    }
    return CRtElement::Refresh();
}

void CRtAlarmListElement::Navigate(int a_Key)
{
    const uint32_t count = m_Runtime.Alarms().ActiveList().Count();
    // Key 2 moves down and key 3 up. Adding 1 to the position, and not subtracting 1 from the
    // unsigned count, keeps an empty list from wrapping around. At either end nothing changes and
    // nothing is redrawn.
    if (a_Key == 2 && m_Scroll + 1 < count)
        ++m_Scroll;
    else if (a_Key == 3 && m_Scroll > 0)
        --m_Scroll;
    else
        return;
    Invalidate();
}

// With format word 0x1300, separator '-', number 2 and the stamp 2009, 3, 7, 8, 5, 0, the row is
// "2 07-03-09 08:05:00 ". Each part ends in a space, which separates it from the next part or the
// message.
std::string CRtAlarmListElement::RowText(const CRtAlarm& a_Alarm, uint32_t a_Number) const
{
    const auto& t = a_Alarm.Stamp();
    std::string row;
    if (m_Word & kNumberRows)
        row += Format("%d ", int(a_Number));
    const std::string year = m_Word & kFourDigitYear ? Format("%04d", t[0]) : Format("%02d", t[0] % 100);
    const char* pair = m_Word & kNoLeadingZero ? "%d" : "%02d";
    const std::string month = Format(pair, t[1]);
    const std::string day = Format(pair, t[2]);
    const std::string s(1, m_Separator);
    // A style outside the four listed leaves the date out; the time below works the same way.
    switch ((m_Word >> kDateShift) & kStyleBits) {
    case kDayMonthYear: row += day + s + month + s + year + ' '; break;
    case kMonthDayYear: row += month + s + day + s + year + ' '; break;
    case kYearMonthDay: row += year + s + month + s + day + ' '; break;
    case kMonthDay: row += month + s + day + ' '; break;
    default: break;
    }
    switch ((m_Word >> kTimeShift) & kStyleBits) {
    case kSeconds: row += Format("%02d:", t[3]) + Format("%02d:", t[4]) + Format("%02d ", t[5]); break;
    case kMinutes: row += Format("%02d:", t[3]) + Format("%02d ", t[4]); break;
    default: break;
    }
    return row.substr(0, kRowBuffer - 1);
}

int CRtAlarmListElement::Draw()
{
    if (!m_Target)
        return 0;
    const CRtAlarmManager& alarms = m_Runtime.Alarms();
    const CRtList& active = alarms.ActiveList();
    // The empty list is announced in the system font, so it needs no glyphs from the image.
    if (active.IsEmpty()) {
        m_Target->DrawSystemText("No Alarm", RtRect::FromSize(0, 0, m_Rect.Width(), m_Rect.Height()), false);
        return 1;
    }
    const CRtImage& image = m_Runtime.Image();
    const CRtImageText digits = CRtImageText::At(image, alarms.GlyphText());
    const int digitWidth = digits.GlyphSize().x;
    int y = 0;
    uint32_t row = 0;
    // Stops at the end of the list or once a row would start below the element; the last row may
    // be cut off by the edge.
    for (const CRtListNode* n = active.Nth(m_Scroll); n && y < m_Rect.Height(); n = active.Next(n), ++row) {
        const CRtAlarm& alarm = *n->Owner<CRtAlarm>();
        // Numbers count from the top of the whole list: scrolled by 2, the first visible row is
        // number 3.
        const std::string text = RowText(alarm, m_Scroll + row + 1);
        if (digits.IsValid())
            digits.Draw(*m_Target, {0, int16_t(y)}, false, MapDigitChars(text).c_str());
        const CRtImageText message = CRtImageText::At(image, alarm.MessageOffset());
        // A row without a message still takes the height of its date and time.
        if (message.IsValid())
            message.Draw(*m_Target, {int16_t(digitWidth * int(text.size())), int16_t(y)}, false, nullptr);
        const int height = message.IsValid() ? message.GlyphSize().y : digits.GlyphSize().y;
        // Without a height y would not move, and the remaining alarms would be drawn over each
        // other.
        if (height <= 0)
            break;
        y += height;
    }
    return 1;
}
