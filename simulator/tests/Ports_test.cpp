// Port communication against the simulated PLC, run inline: poll blocks,
// chunks, retries, the stop after failures and one-shot reads.
#include "Panel.h"
#include "RtVariable.h"

#include <gtest/gtest.h>

namespace {

using namespace fixture;

// The off picture has one pixel set, so the LCD text tells a lamp that is off from one that was
// never painted.
const Picture kOff = Picture::FromArt({"#..", "..."});
const Picture kOn = Picture::FromArt({"###", "###"});
constexpr uint8_t kBits = 0x10, kWords = 0x20;

// Puts everything on a single frame and describes a single port, so port 0 is the only one with a
// record.
ImageLayout WithPorts(std::vector<ElementLayout> a_Elements, PortLayout a_Port = {})
{
    ImageLayout layout;
    FrameLayout f;
    f.elements = std::move(a_Elements);
    layout.frames = {f};
    layout.ports = {a_Port};
    layout.system.flags = 1 | 1u << 6; // English messages
    return layout;
}

CRtVariable Var(const AddrRecord& a_Record) { return CRtVariable(CRtAddress(a_Record.data())); }

TEST(Ports, NeighbouringLampsShareOnePollBlock)
{
    Panel panel(WithPorts({Lamp(0, 0, PlcAddress(0, 1, kBits, 0, 0, 1), kOff, kOn),
                           Lamp(4, 0, PlcAddress(0, 1, kBits, 0, 1, 1), kOff, kOn)}),
                8, 2);
    CRtCommPort& port = panel.runtime->Port(0);
    ASSERT_EQ(port.PollBlockCount(), 1u);
    CRtAddress block;
    // Asking with the second lamp's address still returns the joined block, bits 0 and 1, which
    // the single request below reads for both lamps.
    ASSERT_TRUE(port.CopyPollBlock(Var(PlcAddress(0, 1, kBits, 0, 1, 1)), block));
    EXPECT_EQ(block.Address(), 0u);
    EXPECT_EQ(block.Length(), 2u);

    // Not painted before the first read; then the PLC's bits show.
    EXPECT_EQ(panel.Lcd(), "........\n........\n");
    const uint8_t bit = 1;
    panel.runtime->Plc().Write(CRtAddress(PlcAddress(0, 1, kBits, 0, 1, 1).data()), &bit);
    panel.Cycle();
    EXPECT_EQ(panel.Lcd(), "#...###.\n....###.\n");
    EXPECT_EQ(panel.runtime->Plc().RequestCount(), 1u);
}

TEST(Ports, SharedElementsStageTheirVariablesOnlyWhileTheScreenOpens)
{
    // Pictures and static texts are reloaded at every request; a polled
    // address in their record must not pile up in the staging list.
    ElementLayout picture = PictureElement(0, 0, kOn);
    picture.addresses = {PlcAddress(0, 1, kWords, 2, 4, 1)};
    picture.mode = 1;
    Panel panel(WithPorts({picture}), 4, 2);
    // Fifty cycles request the picture again and again; a variable staged at each request would
    // show up in the count.
    panel.Cycle(50);
    EXPECT_EQ(panel.runtime->Port(0).StagedCount(), 0u);
    EXPECT_EQ(panel.runtime->Port(0).PollBlockCount(), 1u);
}

TEST(Ports, AnElementComesBackWithTheFirstGoodRead)
{
    const AddrRecord address = PlcAddress(0, 1, kBits, 0, 0, 1);
    Panel panel(WithPorts({Lamp(0, 0, address, kOff, kOn)}), 4, 2);
    CRtRegisters& registers = panel.runtime->Registers();
    // This register makes the simulated PLC misbehave on port 0: 4 gives timeouts, 8 gives errors
    // and 0 normal answers.
    registers.SetWord(CRtRegisters::kRegSimulation, 4);
    panel.Cycle(2);
    EXPECT_EQ(panel.Lcd(), "....\n....\n"); // never read: not painted
    const uint8_t on = 1;
    panel.runtime->Plc().Write(CRtAddress(address.data()), &on);
    registers.SetWord(CRtRegisters::kRegSimulation, 0);
    panel.Cycle();
    EXPECT_EQ(panel.Lcd(), "###.\n###.\n");
}

TEST(Ports, AWrittenValueShowsBeforeTheNextPoll)
{
    const AddrRecord address = PlcAddress(0, 1, kBits, 0, 0, 1);
    Panel panel(WithPorts({Lamp(0, 0, address, kOff, kOn)}), 4, 2);
    panel.Cycle();
    ASSERT_EQ(panel.Lcd(), "#...\n....\n");
    // Without polling, the lamp can only change through the value that was written, not through a
    // later read.
    panel.runtime->Port(0).DisablePolling(); // no poll reads from here on
    const uint8_t on = 1;
    panel.runtime->Port(0).RequestWrite(Var(address), &on);
    // RequestWrite only queues the write, so a count taken now does not include it yet.
    const uint64_t requests = panel.runtime->Plc().RequestCount();
    panel.Cycle();
    EXPECT_EQ(panel.runtime->Plc().RequestCount(), requests + 1); // the write only
    EXPECT_EQ(panel.Lcd(), "###.\n###.\n");
}

TEST(Ports, WritesGoOutInChunksOfThePortsLimit)
{
    PortLayout port;
    port.wordsPerRequest = 2;
    Panel panel(WithPorts({}, port));
    const CRtVariable words = Var(PlcAddress(0, 1, kWords, 2, 100, 3));
    const uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
    panel.runtime->Port(0).RequestWrite(words, bytes);
    panel.runtime->RunPorts();
    EXPECT_EQ(panel.runtime->Plc().RequestCount(), 2u); // 2 words, then 1
    uint8_t back[6] = {};
    panel.runtime->Plc().Read(words.Address(), back);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 6), std::vector<uint8_t>(bytes, bytes + 6));
}

TEST(Ports, BitChunksKeepEveryBitInPlace)
{
    PortLayout port;
    // The 12 bits from address 3 go out as 3 to 7, 8 to 12 and 13 to 14. The second chunk starts
    // at bit 5 of the pattern and crosses into its second byte, so the data has to be shifted and
    // not just copied by bytes.
    port.bitsPerRequest = 5; // not a multiple of 8
    Panel panel(WithPorts({}, port));
    CRtVariable bits = Var(PlcAddress(0, 1, kBits, 0, 3, 12));
    const uint8_t pattern[2] = {0b10110101, 0b1001};
    panel.runtime->Port(0).RequestWrite(bits, pattern);
    panel.runtime->RunPorts();
    EXPECT_EQ(panel.runtime->Plc().RequestCount(), 3u); // 5 + 5 + 2 bits
    uint8_t stored[2] = {};
    panel.runtime->Plc().Read(bits.Address(), stored);
    EXPECT_EQ(stored[0], pattern[0]);
    EXPECT_EQ(stored[1], pattern[1]);

    // A one-shot read stays queued, even after the port has run, until ReadValue collects it. The
    // 12 bits come back as two bytes.
    panel.runtime->Port(0).Register(bits, kReadOnce);
    EXPECT_TRUE(panel.runtime->Port(0).IsQueued(bits));
    panel.runtime->RunPorts();
    uint8_t read[2] = {};
    EXPECT_EQ(panel.runtime->Port(0).ReadValue(bits, read, kReadOnce), 2u);
    EXPECT_EQ(read[0], pattern[0]);
    EXPECT_EQ(read[1], pattern[1]);
    EXPECT_FALSE(panel.runtime->Port(0).IsQueued(bits));
}

TEST(Ports, AFailedWriteIsTriedThreeTimes)
{
    Panel panel(WithPorts({}));
    panel.runtime->Registers().SetWord(CRtRegisters::kRegSimulation, 4); // port 0 times out
    const CRtVariable word = Var(PlcAddress(0, 1, kWords, 2, 7, 1));
    const uint8_t bytes[2] = {1, 0};
    panel.runtime->Port(0).RequestWrite(word, bytes);
    panel.runtime->RunPorts();
    // Each attempt reaches the simulated PLC and is counted there, even though it times out.
    EXPECT_EQ(panel.runtime->Plc().RequestCount(), 3u);
}

TEST(Ports, FailedOneShotReadsKeepTheOldValue)
{
    Panel panel(WithPorts({}));
    CRtVariable word = Var(PlcAddress(0, 1, kWords, 2, 7, 1));
    const uint8_t five[2] = {5, 0};
    panel.runtime->Plc().Write(word.Address(), five);
    CRtCommPort& port = panel.runtime->Port(0);
    uint8_t bytes[2] = {};
    port.Register(word, kReadOnce);
    panel.runtime->RunPorts();
    ASSERT_EQ(port.ReadValue(word, bytes, kReadOnce), 2u);
    // Gives the variable a good value, so that the failure below has something to keep.
    word.Store(bytes, 2);

    panel.runtime->Registers().SetWord(CRtRegisters::kRegSimulation, 8); // errors
    port.Register(word, kReadOnce);
    panel.runtime->RunPorts();
    // 0xEE marks the buffer: a failed read returns 0 bytes and must not touch it. The variable
    // takes on the error status but keeps its 5.
    uint8_t again[2] = {0xEE, 0xEE};
    EXPECT_EQ(port.ReadValue(word, again, kReadOnce), 0u);
    EXPECT_EQ(again[0], 0xEE);
    EXPECT_EQ(word.Status(), kStatusError);
    EXPECT_EQ(word.Value(), 5u);
}

TEST(Ports, RepeatedFailuresStopAPortThatCutsOff)
{
    PortLayout cut;
    cut.cutOff = true;
    // Three failures in a row are still tolerated and the next one stops the port. Each cycle
    // makes one failing poll, so the six failures around the success do not add up.
    cut.retries = 3;
    Panel panel(WithPorts({Lamp(0, 0, PlcAddress(0, 1, kBits, 0, 0, 1), kOff, kOn)}, cut), 4, 2);
    CRtRegisters& registers = panel.runtime->Registers();
    CRtCommPort& port = panel.runtime->Port(0);
    registers.SetWord(CRtRegisters::kRegSimulation, 4);
    panel.Cycle(3);
    registers.SetWord(CRtRegisters::kRegSimulation, 0);
    panel.Cycle(1); // a success in between starts the count again
    registers.SetWord(CRtRegisters::kRegSimulation, 4);
    panel.Cycle(3);
    EXPECT_FALSE(port.IsStopped());
    panel.Cycle(1); // the fourth failure in a row
    EXPECT_TRUE(port.IsStopped());
    // The PLC answers again from here on, yet the count must stand still: a stopped port does not
    // start again by itself.
    const uint64_t requests = panel.runtime->Plc().RequestCount();
    registers.SetWord(CRtRegisters::kRegSimulation, 0);
    panel.Cycle(5);
    EXPECT_EQ(panel.runtime->Plc().RequestCount(), requests);
    // The lamp has no valid value any more: it is not repainted, so the LCD
    // keeps what it showed last.
    EXPECT_FALSE(panel.runtime->Screen().Elements().IsEmpty());
    EXPECT_EQ(panel.Lcd(), "#...\n....\n");
}

TEST(Ports, VariablesOfAPortWithoutARecordTimeOut)
{
    Panel panel(WithPorts({}));
    CRtVariable word = Var(PlcAddress(2, 1, kWords, 2, 0, 1)); // served by object 0
    // The simulation switches are off, so the timeout comes from the missing port record and not
    // from the PLC, which sees no request.
    EXPECT_EQ(panel.runtime->Port(0).Perform(word, 0), kStatusTimeout);
    EXPECT_EQ(panel.runtime->Plc().RequestCount(), 0u);
}

// PlcLamp supplies the polled bit whose failures raise the messages; its station number is the one
// that appears after "PLC" in the text.
class Messages : public ::testing::Test {
protected:
    static ElementLayout PlcLamp(uint8_t a_Station) { return Lamp(0, 0, PlcAddress(0, a_Station, kBits, 0, 0, 1), kOff, kOn); }
    static std::string Text(Panel& a_Panel) { return a_Panel.runtime->Messages().CurrentText(); }
};

TEST_F(Messages, TenTimeoutsShowTheTimeoutTextUntilASuccess)
{
    Panel panel(WithPorts({PlcLamp(1)}), 192, 64);
    panel.runtime->Registers().SetWord(CRtRegisters::kRegSimulation, 4);
    // Each cycle is one failed poll, and nine are not yet enough for a message.
    panel.Cycle(9);
    EXPECT_EQ(Text(panel), "");
    panel.Cycle(1);
    EXPECT_EQ(panel.runtime->Messages().Current(), 1u);
    EXPECT_EQ(Text(panel), "COM0 PLC1 Timeout");

    // The box blinks with slot 1: every 4 ticks.
    std::string phases;
    for (int tick = 0; tick < 12; ++tick) {
        panel.runtime->AdvanceTicks();
        panel.Cycle();
        phases += panel.runtime->Messages().BlinkOn() ? '1' : '0';
    }
    // Runs of four ticks (the first and last runs cut by the window).
    EXPECT_EQ(phases.substr(3, 8), "11110000");
    // While shown, the box holds the text in the middle of the LCD.
    const std::string lcd = panel.Lcd();
    // An LCD row is 192 pixels and a line break, so 193 * 28 is the start of row 28, well below
    // the lamp in rows 0 and 1. The loop ended on the first tick of a new visible phase, so the
    // box is on the LCD now.
    EXPECT_NE(lcd.find('#', 193 * 28), std::string::npos);

    panel.runtime->Registers().SetWord(CRtRegisters::kRegSimulation, 0);
    // One good poll is enough to take the message away.
    panel.Cycle(1);
    EXPECT_EQ(Text(panel), "");
    EXPECT_EQ(panel.runtime->Messages().Current(), 0u);
}

TEST_F(Messages, TextsInBothLanguages)
{
    struct Case {
        uint32_t flags;
        int16_t switches;
        std::string text;
    };
    // Bit 6 of the system flags selects English. "Error" is followed by two spaces, which bring it
    // to the length of "Timeout" and belong to the expected text.
    const Case cases[] = {
        {1u << 6, 8, "COM0 PLC2 Error  "},
        {0, 4, "COM0 PLC2 \xB3\xAC \xCA\xB1  "},
        {0, 8, "COM0 PLC2 \xB4\xED\xCE\xF3  "},
    };
    for (const Case& c : cases) {
        ImageLayout layout = WithPorts({PlcLamp(2)});
        // WithPorts switches English on, so the flags are replaced here and not added to.
        layout.system.flags = 1 | c.flags;
        Panel panel(layout, 192, 64);
        panel.runtime->Registers().SetWord(CRtRegisters::kRegSimulation, c.switches);
        panel.Cycle(10);
        EXPECT_EQ(Text(panel), c.text);
    }
}

TEST_F(Messages, ShownOnlyForThePortsMessageTime)
{
    PortLayout port;
    // Three seconds are 30 ticks: after 29 the message still stands, and one more removes it.
    port.messageSeconds = 3;
    Panel panel(WithPorts({PlcLamp(1)}, port), 192, 64);
    CRtRegisters& registers = panel.runtime->Registers();
    registers.SetWord(CRtRegisters::kRegSimulation, 4);
    panel.runtime->AdvanceTicks(1);
    panel.Cycle(10);
    ASSERT_EQ(panel.runtime->Messages().Current(), 1u);
    panel.runtime->AdvanceTicks(29);
    panel.Cycle();
    EXPECT_EQ(panel.runtime->Messages().Current(), 1u);
    panel.runtime->AdvanceTicks(1);
    panel.Cycle();
    EXPECT_EQ(panel.runtime->Messages().Current(), 0u); // failures go on, the message does not
    // A success ends this run of failures. Ten new ones then bring the message back with a fresh
    // display time.
    registers.SetWord(CRtRegisters::kRegSimulation, 0);
    panel.Cycle();
    registers.SetWord(CRtRegisters::kRegSimulation, 4);
    panel.Cycle(10);
    EXPECT_EQ(panel.runtime->Messages().Current(), 1u);
}

TEST_F(Messages, SystemMessagesComeFirst)
{
    Panel panel(WithPorts({PlcLamp(1)}), 192, 64);
    panel.runtime->Registers().SetWord(CRtRegisters::kRegSimulation, 4);
    panel.runtime->Messages().Raise(kMessageDataInvalid);
    // No time passes during these cycles, so after ten failures the timeout is due as well, but
    // the system message keeps its place until its ticks have run out.
    panel.Cycle(12);
    EXPECT_EQ(Text(panel), "Data Invalid");
    panel.runtime->AdvanceTicks(30);
    panel.Cycle(2);
    EXPECT_EQ(Text(panel), "COM0 PLC1 Timeout"); // "Data Invalid" lasts 30 ticks
}

TEST_F(Messages, AWrongImageShowsNoUserDataForTheWholeRun)
{
    // The runtime is started directly, without Panel, because these three bytes are not an image
    // that a layout could describe.
    TestHost host;
    CRtRuntime runtime(host);
    const uint8_t junk[] = {1, 2, 3};
    runtime.LoadImageBytes(junk, sizeof junk);
    runtime.Start(192, 64);
    // 100 ticks are far beyond the 30 after which "Data Invalid" disappears, so this message must
    // not run out in the same way.
    for (int i = 0; i < 100; ++i) {
        runtime.AdvanceTicks();
        runtime.Step();
    }
    EXPECT_EQ(runtime.Messages().CurrentText(), "\xD7\xE9 \xCC\xAC \xCE\xDE \xD0\xA7 ");
}

} // namespace
