// The runtime with real port worker threads: lamps and words polled on two
// ports, writes from the user-interface thread and screens changing (which
// retires the blocks the workers are reading) for a few thousand steps and
// until the workers have served a hundred requests.
// Run under ThreadSanitizer as well as AddressSanitizer.
#include "ImageWriter.h"
#include "RtHost.h"
#include "RtRuntime.h"
#include "RtVariable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace fixture;

struct ThreadHost : IRtHost {
    std::atomic<int> repaints{0};
    void Beep() override {}
    void RequestRepaint() override { ++repaints; }
    // The PLC's 100 ms and the workers' pacing shrink to a few microseconds.
    void Sleep(uint32_t) override { std::this_thread::sleep_for(std::chrono::microseconds(20)); }
    std::time_t Now() override { return 1700000000; }
    bool RunsPortThreads() const override { return true; }
};

ImageLayout TwoPortImage()
{
    const Picture off = Picture::FromArt({"#.", ".."});
    const Picture on = Picture::FromArt({"##", "##"});
    ImageLayout layout;
    for (uint16_t number : {1, 2}) {
        FrameLayout frame;
        frame.number = number, frame.previous = 1, frame.next = 2;
        for (int i = 0; i < 12; ++i) {
            const uint8_t port = uint8_t(i % 2);
            frame.elements.push_back(Lamp(3 * i, 0, PlcAddress(port, 1, 0x10, 0, uint32_t(i + number), 1), off, on));
            frame.elements.push_back(Lamp(3 * i, 4, PlcAddress(port, 1, 0x20, 2, uint32_t(10 * i), 1), off, on));
        }
        layout.frames.push_back(frame);
    }
    PortLayout p0, p1;
    p0.port = 0, p1.port = 1;
    p0.wordsPerRequest = p1.wordsPerRequest = 3;
    p0.bitsPerRequest = p1.bitsPerRequest = 5;
    layout.ports = {p0, p1};
    layout.system.plcControl = 1;
    layout.system.controlAddresses = {PlcAddress(1, 1, 0x20, 2, 500, 1)};
    return layout;
}

TEST(PortThreads, TwoWorkersAgainstTheUserInterfaceThread)
{
    ThreadHost host;
    const std::vector<uint8_t> image = BuildImage(TwoPortImage());
    {
        CRtRuntime runtime(host);
        ASSERT_EQ(runtime.LoadImageBytes(image.data(), image.size()), RtLoadResult::kLoaded);
        runtime.Start(48, 8);
        // At least 3000 steps, and on until the workers have served more than
        // 100 requests meanwhile, however slow the machine; the deadline only
        // catches a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        int step = 0;
        for (; step < 3000 || runtime.Plc().RequestCount() <= 100u; ++step) {
            if (std::chrono::steady_clock::now() > deadline)
                break;
            const uint8_t port = uint8_t(step % 2);
            const uint8_t bytes[2] = {uint8_t(step), uint8_t(step >> 8)};
            runtime.Port(port).RequestWrite(CRtVariable(CRtAddress(PlcAddress(port, 1, 0x20, 2, uint32_t(10 * (step % 12)), 1).data())), bytes);
            const uint8_t bit = uint8_t(step & 1);
            runtime.Port(port).RequestWrite(CRtVariable(CRtAddress(PlcAddress(port, 1, 0x10, 0, uint32_t(step % 13), 1).data())), &bit);
            if (step % 250 == 0)
                runtime.WindowManager().PostJump(kEventJump, runtime.Screen().FrameNumber() == 1 ? 2 : 1);
            if (step % 100 == 0)
                runtime.AdvanceTicks();
            runtime.Step();
        }
        EXPECT_GT(runtime.Plc().RequestCount(), 100u) << "no progress in " << step << " steps";
    }
    EXPECT_GT(host.repaints.load(), 0);
}

// A timed transfer from a word on port 0 to a word on port 1: the one-shot
// read and the kept write are served by the workers while the user-interface
// thread steps, until the destination holds the source's last value.
TEST(PortThreads, TransferBetweenTwoPlcs)
{
    ThreadHost host;
    ImageLayout layout = TwoPortImage();
    TransferLayout transfer;
    transfer.flags = 0x01;
    transfer.interval = 1;
    transfer.source = PlcAddress(0, 1, 0x20, 2, 40, 1);
    transfer.destination = PlcAddress(1, 1, 0x20, 2, 50, 1);
    layout.transfers = {transfer};
    const std::vector<uint8_t> image = BuildImage(layout);
    CRtRuntime runtime(host);
    ASSERT_EQ(runtime.LoadImageBytes(image.data(), image.size()), RtLoadResult::kLoaded);
    runtime.Start(48, 8);
    const CRtVariable source{CRtAddress(transfer.source.data())};
    const CRtAddress destination(transfer.destination.data());
    const uint8_t value[2] = {0x21, 0x43};
    runtime.Port(0).RequestWrite(source, value);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    uint8_t copied[2] = {};
    while (!(copied[0] == 0x21 && copied[1] == 0x43) && std::chrono::steady_clock::now() < deadline) {
        runtime.AdvanceTicks();
        runtime.Step();
        runtime.Plc().Read(destination, copied);
    }
    EXPECT_EQ(copied[0], 0x21);
    EXPECT_EQ(copied[1], 0x43);
}

} // namespace
