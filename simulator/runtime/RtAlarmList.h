#pragma once

#include "RtElement.h"

#include <string>

class CRtAlarm;

// The alarm list: the active alarms, newest first, one row each with its
// number, date and time drawn with the section's digit glyphs and then its
// message; the arrow keys scroll it.
class CRtAlarmListElement : public CRtElement {
public:
    using CRtElement::CRtElement;

    int Load(uint32_t a_RecordOffset) override;
    int Refresh() override;
    int Draw() override;
    void Navigate(int a_Key) override;

    // The date and time part of an alarm's row (and its number).
    std::string RowText(const CRtAlarm& a_Alarm, uint32_t a_Number) const;
    uint32_t ScrollPosition() const { return m_Scroll; }

private:
    uint32_t m_Word = 0;
    char m_Separator = '-';
    uint32_t m_Scroll = 0;
};
