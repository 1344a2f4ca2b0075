#pragma once

#include "RtHost.h"

// Records what the runtime asked of the platform; the ports run inline and
// time stands still unless the test moves it.
struct TestHost : IRtHost {
    int beeps = 0;
    int repaints = 0;
    uint32_t slept = 0;
    std::time_t now = 1700000000;
    bool threads = false;

    void Beep() override { ++beeps; }
    void RequestRepaint() override { ++repaints; }
    void Sleep(uint32_t a_Milliseconds) override { slept += a_Milliseconds; }
    std::time_t Now() override { return now; }
    bool RunsPortThreads() const override { return threads; }
};
