#pragma once

#include "RtHost.h"

// Records what the runtime asked of the platform.
struct TestHost : IRtHost {
    int beeps = 0;
    int repaints = 0;
    void Beep() override { ++beeps; }
    void RequestRepaint() override { ++repaints; }
};
