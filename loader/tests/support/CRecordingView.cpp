/*
 * Logs the full wait and runs the hook before the scaled sleep, where 250 ms with a divisor of 100
 * becomes 2 ms.
 */
#include "CRecordingView.h"

#include <chrono>
#include <thread>

void CScaledSleeper::Sleep(int a_Milliseconds)
{
    m_Waits.append(a_Milliseconds);
    if (m_BeforeEachWait)
        m_BeforeEachWait();
    if (m_Divisor > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(a_Milliseconds / m_Divisor));
}
