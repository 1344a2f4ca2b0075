/*
 * Keeps the panel's time as an offset in seconds, which setting derives from the host time and
 * reading adds back; a panel set one hour ahead holds 3600.
 */
#include "RtPanelClock.h"

std::tm CRtPanelClock::Get(std::time_t a_Now) const
{
    const std::time_t panel = a_Now + m_Offset;
    std::tm local{};
    localtime_r(&panel, &local);
    return local;
}

bool CRtPanelClock::Set(const std::tm& a_Panel, std::time_t a_Now)
{
    // The panel's year is kept in one byte from 1900.
    if (a_Panel.tm_year < 0 || a_Panel.tm_year > 255 || a_Panel.tm_mon < 0 || a_Panel.tm_mon > 11 ||
        a_Panel.tm_mday < 1 || a_Panel.tm_mday > 31 || a_Panel.tm_hour < 0 || a_Panel.tm_hour > 23 ||
        a_Panel.tm_min < 0 || a_Panel.tm_min > 59 || a_Panel.tm_sec < 0 || a_Panel.tm_sec > 59)
        return false;
    std::tm wanted = a_Panel;
    // Lets mktime work out whether daylight saving applies on that date.
    wanted.tm_isdst = -1;
    const std::time_t at = std::mktime(&wanted);
    if (at == std::time_t(-1))
        return false;
    m_Offset = at - a_Now;
    return true;
}
