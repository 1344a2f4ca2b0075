#pragma once

#include <cstdint>
#include <ctime>

// What the platform gives the panel runtime. The simulator window implements
// it on the desktop; tests give a fake that runs the ports inline.
class IRtHost {
public:
    virtual ~IRtHost() = default;
    // A short 1000 Hz beep.
    virtual void Beep() = 0;
    // The LCD changed: repaint the window (without erasing it).
    virtual void RequestRepaint() = 0;
    // Suspends the calling thread (port workers and the simulated PLC call
    // it too); only paces throughput.
    virtual void Sleep(uint32_t a_Milliseconds) = 0;
    // The host's clock.
    virtual std::time_t Now() = 0;
    // Whether the ports get worker threads; without them the caller runs
    // CRtRuntime::RunPorts itself.
    virtual bool RunsPortThreads() const = 0;
};
