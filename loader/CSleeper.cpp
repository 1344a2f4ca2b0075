/*
 * Waits on a condition variable whose predicate is a flag set under the mutex, so a spurious
 * wake-up does not shorten a sleep.
 */
#include "CSleeper.h"

#include <chrono>

void CInterruptibleSleeper::Sleep(int a_Milliseconds)
{
    std::unique_lock lock(m_Mutex);
    m_Wake.wait_for(lock, std::chrono::milliseconds(a_Milliseconds), [this] { return m_Interrupted; });
}

void CInterruptibleSleeper::Interrupt()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Interrupted = true;
    }
    m_Wake.notify_all();
}
