/*
 * Measures from the last beep let through, so refused ones do not prolong the wait.
 */
#include "BeepLimiter.h"

bool CBeepLimiter::Allow(int64_t a_NowMs)
{
    if (m_Sounded && a_NowMs - m_Last < kIntervalMs)
        return false;
    m_Sounded = true;
    m_Last = a_NowMs;
    return true;
}
