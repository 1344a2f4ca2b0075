#pragma once

#include <cstdint>

// Lets the host's beeps through at most once per interval: the runtime asks
// for a beep at every main step while an alarm sounds.
class CBeepLimiter {
public:
    static constexpr int64_t kIntervalMs = 100;

    // Whether a beep asked for at a_NowMs (a monotonic clock) sounds.
    bool Allow(int64_t a_NowMs);

private:
    bool m_Sounded = false;
    int64_t m_Last = 0;
};
