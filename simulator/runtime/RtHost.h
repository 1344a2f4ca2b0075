#pragma once

#include <cstdint>

// What the platform gives the panel runtime. The simulator window implements
// it on the desktop; tests give a recording fake.
class IRtHost {
public:
    virtual ~IRtHost() = default;
    // A short 1000 Hz beep.
    virtual void Beep() = 0;
    // The LCD changed: repaint the window (without erasing it).
    virtual void RequestRepaint() = 0;
};
