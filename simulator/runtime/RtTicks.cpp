/*
 * Fires and restarts interval slots; unsigned subtraction keeps the test right when the count
 * wraps.
 */
#include "RtTicks.h"

bool CRtTicks::Elapsed(uint32_t a_Slot, uint32_t a_Interval)
{
    if (a_Slot >= m_Last.size())
        return false;
    if (m_Count - m_Last[a_Slot] < a_Interval)
        return false;
    m_Last[a_Slot] = m_Count;
    return true;
}
