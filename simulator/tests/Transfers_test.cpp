/*
 * Checks when a panel's data transfers copy, how much they copy and what holds them back.
 * PanelCopy makes a register-to-register transfer that some tests then alter, TransferImage or
 * PlcImage wraps it in an image, and a Panel built from that image runs it. Transfers act in a
 * step and measure their intervals in ticks, so a test advances the ticks first and then steps.
 * Where an address lies in the PLC, the access also waits for a port run, and the last tests look
 * at that gap.
 */
#include "Panel.h"
#include "RtVariable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace fixture;

constexpr uint32_t kSource = 10;
constexpr uint32_t kDestination = 20;
constexpr uint32_t kTrigger = 100;

// Frame 4 is there for the transfer that is tied to a screen; its test jumps between frames 1 and
// 4.
ImageLayout TransferImage(const TransferLayout& a_Transfer)
{
    ImageLayout layout;
    for (uint16_t number : {1, 4}) {
        FrameLayout frame;
        frame.number = number;
        layout.frames.push_back(frame);
    }
    layout.transfers = {a_Transfer};
    return layout;
}

// The flag bits used in these tests combine: 0x01 is timed, 0x02 a rising and 0x04 a falling
// trigger edge, 0x10 ties the transfer to a screen and 0x20 makes the copy count apply. So 0x26
// with 3 copies gives three after either edge.
TransferLayout PanelCopy(uint32_t a_Flags, uint32_t a_Interval, uint16_t a_Copies)
{
    TransferLayout t;
    t.flags = a_Flags;
    t.source = PanelWord(kSource);
    t.destination = PanelWord(kDestination);
    t.trigger = PanelBit(kTrigger, 0);
    t.interval = a_Interval;
    t.copies = a_Copies;
    return t;
}

// Runs ticks 1..a_Last; before each step the source holds the tick number and
// a_Before may set the trigger or post a jump. Gives the ticks with a copy.
std::vector<uint32_t> CopyTicks(Panel& a_Panel, uint32_t a_Last,
                                const std::function<void(Panel&, uint32_t)>& a_Before = {})
{
    CRtRegisters& registers = a_Panel.runtime->Registers();
    std::vector<uint32_t> ticks;
    for (uint32_t tick = 1; tick <= a_Last; ++tick) {
        a_Panel.runtime->AdvanceTicks();
        registers.SetWord(kSource, int16_t(tick));
        if (a_Before)
            a_Before(a_Panel, tick);
        a_Panel.runtime->Step();
        // The source differs in every tick, so an equal destination proves a copy in this very
        // step. Counting from 1 keeps a destination that is still zero from passing as one.
        if (registers.GetWord(kDestination) == int16_t(tick))
            ticks.push_back(tick);
    }
    return ticks;
}

// Trigger bit on during ticks 12..29 and from 50 on.
void TriggerSchedule(Panel& a_Panel, uint32_t a_Tick)
{
    const bool on = (a_Tick >= 12 && a_Tick < 30) || a_Tick >= 50;
    a_Panel.runtime->Registers().SetWord(kTrigger, on ? 1 : 0);
}

TEST(Transfers, CopyTicksFollowIntervalTriggerAndCopyLimit)
{
    struct Case {
        const char* what;
        TransferLayout transfer;
        uint32_t last;
        std::vector<uint32_t> ticks;
    };
    // An edge starts its own series: with 3 copies at interval 5 the rise at tick 12 gives 12, 17
    // and 22, the rise at 50 gives 50, 55 and 60. Without a copy limit the edges leave no trace,
    // and the copies fall on multiples of the interval.
    const Case cases[] = {
        {"timed, interval 10, without end", PanelCopy(0x01, 10, 0), 35, {10, 20, 30}},
        {"timed, interval 10, once per arming", PanelCopy(0x21, 10, 1), 35, {10, 20, 30}},
        {"timed, interval 10, three per arming", PanelCopy(0x21, 10, 3), 35, {10, 20, 30}},
        {"rising edge, 3 copies, interval 5", PanelCopy(0x22, 5, 3), 70, {12, 17, 22, 50, 55, 60}},
        {"falling edge, 3 copies, interval 5", PanelCopy(0x24, 5, 3), 70, {30, 35, 40}},
        {"both edges, 3 copies, interval 5", PanelCopy(0x26, 5, 3), 70, {12, 17, 22, 30, 35, 40, 50, 55, 60}},
        {"rising edge without a copy limit", PanelCopy(0x02, 20, 0), 70, {20, 40, 60}},
    };
    for (const Case& c : cases) {
        Panel panel(TransferImage(c.transfer));
        EXPECT_EQ(CopyTicks(panel, c.last, TriggerSchedule), c.ticks) << c.what;
    }
}

TEST(Transfers, ScreenLimitedTransferStopsAndRestartsWithItsScreen)
{
    TransferLayout transfer = PanelCopy(0x11, 10, 0);
    transfer.screen = 4;
    Panel panel(TransferImage(transfer));
    // A jump posted before a step takes effect after that step's transfers.
    const auto jumps = [](Panel& a_Panel, uint32_t a_Tick) {
        if (a_Tick == 5 || a_Tick == 41)
            a_Panel.runtime->WindowManager().PostJump(kEventJump, 4);
        if (a_Tick == 25)
            a_Panel.runtime->WindowManager().PostJump(kEventJump, 1);
    };
    // Screen 4 is up in time for tick 10, and after the jump back at 25 nothing is copied at 30 or
    // 40. When the screen returns after step 41 the interval has long run out, so a copy comes at
    // once in 42 and the next ten ticks later.
    EXPECT_EQ(CopyTicks(panel, 55, jumps), (std::vector<uint32_t>{10, 20, 42, 52}));
}

TEST(Transfers, DestinationLongerThanTheSourceIsZeroFilled)
{
    TransferLayout transfer = PanelCopy(0x01, 1, 0);
    transfer.destination = PanelWord(kDestination, 3);
    Panel panel(TransferImage(transfer));
    CRtRegisters& registers = panel.runtime->Registers();
    registers.SetWord(kSource, 0x1234);
    // Non-zero values make the fill visible: untouched words would still hold 7 and 8.
    registers.SetWord(kDestination + 1, 7);
    registers.SetWord(kDestination + 2, 8);
    panel.runtime->AdvanceTicks();
    panel.Steps(1);
    EXPECT_EQ(registers.GetWord(kDestination), 0x1234);
    EXPECT_EQ(registers.GetWord(kDestination + 1), 0);
    EXPECT_EQ(registers.GetWord(kDestination + 2), 0);
}

TEST(Transfers, SourceLongerThanTheBufferIsNeverCopied)
{
    TransferLayout transfer = PanelCopy(0x01, 1, 0);
    transfer.source = PanelWord(kSource, 129);  // 258 bytes
    Panel panel(TransferImage(transfer));
    panel.runtime->Registers().SetWord(kSource, 5);
    panel.runtime->AdvanceTicks(3);
    panel.Steps(3);
    EXPECT_EQ(panel.runtime->Registers().GetWord(kDestination), 0);

    transfer.source = PanelWord(kSource, 128);  // exactly the buffer
    Panel fits(TransferImage(transfer));
    fits.runtime->Registers().SetWord(kSource, 5);
    fits.runtime->AdvanceTicks();
    fits.Steps(1);
    EXPECT_EQ(fits.runtime->Registers().GetWord(kDestination), 5);
}

TEST(Transfers, SectionsOf256OrMoreAreNotLoaded)
{
    for (size_t count : {255, 256}) {
        ImageLayout layout = TransferImage(PanelCopy(0x01, 10, 0));
        layout.transfers.resize(count, layout.transfers.front());
        Panel panel(layout);
        // At 256 entries the whole section is dropped, not cut to 255, so the count falls to 0.
        EXPECT_EQ(panel.runtime->DataTransfer().Count(), count < 256 ? count : 0u) << count;
    }
}

ImageLayout PlcImage(const TransferLayout& a_Transfer)
{
    ImageLayout layout = TransferImage(a_Transfer);
    PortLayout port;
    port.port = 0;
    layout.ports = {port};
    return layout;
}

constexpr uint8_t kPlcWords = 0x20;

// Reads PLC memory directly, past the port queue, so it shows what has really arrived. The low
// byte comes first.
int16_t PlcWord(Panel& a_Panel, uint32_t a_Address)
{
    uint8_t bytes[2] = {};
    a_Panel.runtime->Plc().Read(CRtAddress(PlcAddress(0, 1, kPlcWords, 2, a_Address, 1).data()), bytes);
    return int16_t(bytes[0] | bytes[1] << 8);
}

TEST(Transfers, QueuedWriteBlocksTheNextCopy)
{
    TransferLayout transfer = PanelCopy(0x01, 1, 0);
    transfer.destination = PlcAddress(0, 1, kPlcWords, 2, 30, 1);
    Panel panel(PlcImage(transfer));
    CRtRegisters& registers = panel.runtime->Registers();
    registers.SetWord(kSource, 11);
    panel.runtime->AdvanceTicks();
    panel.Steps(1);
    registers.SetWord(kSource, 22);
    // The interval has run out in these steps, yet the pending write holds the transfer back. If
    // 22 replaced the waiting value, the first RunPorts would deliver 22 and not 11.
    panel.runtime->AdvanceTicks(5);
    panel.Steps(5);  // the first write still waits: no copy of 22
    panel.runtime->RunPorts();
    EXPECT_EQ(PlcWord(panel, 30), 11);
    panel.Steps(1);
    panel.runtime->RunPorts();
    EXPECT_EQ(PlcWord(panel, 30), 22);
}

TEST(Transfers, PlcSourceIsReadOnceThenCopied)
{
    TransferLayout transfer = PanelCopy(0x21, 10, 1);
    transfer.source = PlcAddress(0, 1, kPlcWords, 2, 40, 1);
    Panel panel(PlcImage(transfer));
    const uint8_t value[2] = {0x34, 0x12};
    panel.runtime->Plc().Write(CRtAddress(transfer.source.data()), value);
    // The copy falls due at tick 10 but takes two steps with a port run between them; the second
    // step needs no further tick.
    panel.runtime->AdvanceTicks(10);
    panel.Steps(1);  // asks for the source
    EXPECT_EQ(panel.runtime->Registers().GetWord(kDestination), 0);
    panel.runtime->RunPorts();
    panel.Steps(1);  // takes what the worker read
    EXPECT_EQ(panel.runtime->Registers().GetWord(kDestination), 0x1234);
}

TEST(Transfers, PlcTriggerIsReadContinuously)
{
    TransferLayout transfer = PanelCopy(0x22, 1, 1);
    transfer.trigger = PlcAddress(0, 1, 0x10, 0, 7, 1);
    Panel panel(PlcImage(transfer));
    CRtRegisters& registers = panel.runtime->Registers();
    registers.SetWord(kSource, 9);
    panel.runtime->AdvanceTicks(5);
    // The trigger has to be seen clear first, or setting it later would be no rising edge.
    panel.Cycle(2);
    EXPECT_EQ(registers.GetWord(kDestination), 0);
    const uint8_t on = 1;
    panel.runtime->Plc().Write(CRtAddress(transfer.trigger.data()), &on);
    panel.Cycle(2);
    EXPECT_EQ(registers.GetWord(kDestination), 9);
}

} // namespace
