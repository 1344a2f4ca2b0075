// libFuzzer target: any bytes as a download image, loaded, started and run
// for 50 main steps with ticks advancing, keys pressed from the input and the
// ports served inline against the simulated PLC.
#include "RtHost.h"
#include "RtRuntime.h"

#include <cstddef>
#include <cstdint>

namespace {

struct QuietHost : IRtHost {
    void Beep() override {}
    void RequestRepaint() override {}
    void Sleep(uint32_t) override {}
    std::time_t Now() override { return 0; }
    bool RunsPortThreads() const override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_Data, size_t a_Size)
{
    QuietHost host;
    CRtRuntime runtime(host);
    runtime.LoadImageBytes(a_Data, a_Size);
    runtime.Start(192, 64);
    for (int step = 0; step < 50; ++step) {
        if (a_Size && step % 5 == 0) {
            const uint8_t key = a_Data[(a_Size - 1 - size_t(step / 5)) % a_Size];
            runtime.SetKeyBits(key & 0x80 ? 0 : 1u << (key % 32));
        }
        runtime.AdvanceTicks();
        runtime.RunPorts();
        runtime.Step();
    }
    return 0;
}
