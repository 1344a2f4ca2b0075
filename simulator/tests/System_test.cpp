// The system service: screen switching by register, the current-screen
// register, user levels and passwords, the password gate and the saver.
#include "Panel.h"
#include "RtVariable.h"

#include <gtest/gtest.h>

namespace {

using namespace fixture;

// Checks the service that ties registers to the screens: switching frames by register, reporting
// the current one, user levels, the password gate and the screen saver. Each test fills in the
// system record, builds a panel from it, changes a register, a key or the tick count, and then
// steps, since the service reacts during steps. The frames link to themselves by default, so the
// previous and next keys move nothing unless a test changes a link.
FrameLayout Frame(uint16_t a_Number)
{
    FrameLayout f;
    f.number = a_Number, f.previous = a_Number, f.next = a_Number;
    return f;
}

// The first number becomes the start frame, so the list must not be empty: front() on an empty
// vector is undefined.
ImageLayout Screens(std::vector<uint16_t> a_Numbers)
{
    ImageLayout layout;
    for (uint16_t n : a_Numbers)
        layout.frames.push_back(Frame(n));
    layout.system.startFrame = a_Numbers.front();
    return layout;
}

TEST(System, ScreenSwitchRegisterOpensFrames)
{
    ImageLayout layout = Screens({1, 2, 12});
    layout.system.plcControl = 1;
    layout.system.controlAddresses = {PanelWord(40)};
    Panel panel(layout);
    CRtRegisters& registers = panel.runtime->Registers();
    registers.SetWord(40, 12);
    panel.Steps(2);
    EXPECT_EQ(panel.Frame(), 12u);
    panel.runtime->WindowManager().PostJump(kEventJump, 2);
    panel.Steps(2);
    ASSERT_EQ(panel.Frame(), 2u);
    panel.Steps(2); // 12 again: no change of the register, no jump
    EXPECT_EQ(panel.Frame(), 2u);
    // The register has to change before 12 counts again. The steps in between let the 0 be seen;
    // without them the two writes would look like no change.
    registers.SetWord(40, 0);
    panel.Steps(2);
    registers.SetWord(40, 12);
    panel.Steps(2);
    EXPECT_EQ(panel.Frame(), 12u);
}

TEST(System, ScreenSwitchThroughAPlcPort)
{
    ImageLayout layout = Screens({1, 5});
    // 3 combines the two functions that the neighbouring tests use alone: 1 for switching by
    // register and 2 for reporting the current screen. With both on, the switch address comes
    // first and the report address second.
    layout.system.plcControl = 3;
    const AddrRecord control = PlcAddress(0, 1, 0x20, 2, 100, 1);
    layout.system.controlAddresses = {control, PlcAddress(0, 1, 0x20, 2, 101, 1)};
    layout.ports = {PortLayout{}};
    Panel panel(layout);
    const uint8_t five[2] = {5, 0};
    // Writes straight into the simulated PLC, so the panel can learn of the value only through its
    // port, which the cycles below give time to run.
    panel.runtime->Plc().Write(CRtAddress(control.data()), five);
    panel.Cycle(4);
    EXPECT_EQ(panel.Frame(), 5u);
    panel.Cycle(2); // the current-screen write goes out
    uint8_t current[2] = {};
    panel.runtime->Plc().Read(CRtAddress(PlcAddress(0, 1, 0x20, 2, 101, 1).data()), current);
    EXPECT_EQ(current[0], 5);
}

TEST(System, CurrentScreenRegisterFollowsEveryChange)
{
    ImageLayout layout = Screens({1, 2});
    layout.system.plcControl = 2;
    // With switching off, the report address is the first and only entry in the list.
    layout.system.controlAddresses = {PanelWord(60)};
    Panel panel(layout);
    // The start screen is reported too, before the test has taken any step of its own.
    EXPECT_EQ(panel.runtime->Registers().GetWord(60), 1);
    panel.runtime->WindowManager().PostJump(kEventJump, 2);
    panel.Steps(1);
    EXPECT_EQ(panel.runtime->Registers().GetWord(60), 2);
}

TEST(System, PasswordsGiveTheirLevelWhenInForce)
{
    struct Case {
        uint16_t mask;
        uint32_t typed;
        uint8_t level;
    };
    // Mask bit n puts the password for level n + 1 in force. 333 is the third password and needs
    // bit 2: 0x04 has it, while 0xFB lacks exactly that bit and gives level 0. 888 needs bit 7,
    // and 111 fails under 0x80 because bit 0 is clear.
    const Case cases[] = {
        {0xFF, 333, 3}, {0xFB, 333, 0}, {0x04, 333, 3}, {0xFF, 888, 8}, {0xFF, 12345, 0}, {0x80, 111, 0},
    };
    for (const Case& c : cases) {
        ImageLayout layout = Screens({1});
        layout.system.passwordMask = c.mask;
        layout.system.passwords = {111, 222, 333, 444, 555, 666, 777, 888};
        Panel panel(layout);
        CRtRegisters& registers = panel.runtime->Registers();
        uint8_t bytes[4];
        // Lowest byte first, as the registers expect: 333 is 0x14D and becomes 4D 01 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[i] = uint8_t(c.typed >> (8 * i));
        // Both words go in with one Write starting at register 254, the kind of access that raises
        // the password flag.
        registers.Write(CRtVariable(CRtAddress(PanelWord(254, 2).data())), bytes);
        panel.Steps(1);
        EXPECT_EQ(panel.runtime->WindowManager().UserLevel(), c.level) << c.mask << " " << c.typed;
        EXPECT_EQ(registers.GetWord(CRtRegisters::kRegUserLevel), c.level);
        EXPECT_EQ(registers.GetDword(CRtRegisters::kRegPasswordLow), 0u); // cleared in every case
    }
}

TEST(System, UserLevelRegisterCanOnlyLowerTheLevel)
{
    Panel panel(Screens({1}));
    CRtWindowManager& wm = panel.runtime->WindowManager();
    CRtRegisters& registers = panel.runtime->Registers();
    wm.SetUserLevel(8);
    // 5 is below the current 8 and is taken over. The later attempt to write 8 is refused, and the
    // register is set back to the level in force.
    registers.SetWord(CRtRegisters::kRegUserLevel, 5);
    panel.Steps(1);
    EXPECT_EQ(wm.UserLevel(), 5);
    registers.SetWord(CRtRegisters::kRegUserLevel, 8);
    panel.Steps(1);
    EXPECT_EQ(wm.UserLevel(), 5);
    EXPECT_EQ(registers.GetWord(CRtRegisters::kRegUserLevel), 5);
}

class Gate : public ::testing::Test {
protected:
    Gate() : panel(Layout()) {}
    // Static because the constructor calls it to build the panel, before any member exists.
    static ImageLayout Layout()
    {
        ImageLayout layout = Screens({1, 3, 4, 9});
        layout.system.passwordFrame = 9;
        layout.system.passwords = {111, 222, 333, 444, 555, 666, 777, 888};
        return layout;
    }
    // Enters a password the way a word input would: the number is split lowest byte first and
    // written over both registers in one Write, which raises the password flag.
    void Type(uint32_t a_Password)
    {
        panel.runtime->Registers().SetDword(CRtRegisters::kRegPasswordLow, a_Password);
        const uint8_t bytes[4] = {uint8_t(a_Password), uint8_t(a_Password >> 8), uint8_t(a_Password >> 16),
                                  uint8_t(a_Password >> 24)};
        panel.runtime->Registers().Write(CRtVariable(CRtAddress(PanelWord(254, 2).data())), bytes);
    }
    Panel panel;
};

TEST_F(Gate, CancelReturnsToTheRefusedTargetOrWhereItWasAsked)
{
    CRtPasswordGate& gate = panel.runtime->Gate();
    // Asked from frame 1 for the refused target 3, with level 2 required. Cancelling with key 6
    // goes on to the target.
    gate.Arm(1, 3, 2, 0, false);
    panel.Steps(1);
    ASSERT_EQ(panel.Frame(), 9u);
    EXPECT_TRUE(panel.runtime->Screen().IsSpecial());
    panel.Tap(6);
    EXPECT_EQ(panel.Frame(), 3u);
    EXPECT_FALSE(gate.IsActive());

    // With 0 there is no target, so cancelling leads back to frame 3, where the gate was armed.
    gate.Arm(3, 0, 2, 0, false);
    panel.Steps(1);
    ASSERT_EQ(panel.Frame(), 9u);
    panel.Tap(6);
    EXPECT_EQ(panel.Frame(), 3u);

    // Key 6 on the password screen without a gate returns to the base
    // screen, which return jumps do not change.
    panel.runtime->WindowManager().PostJump(kEventGateJump, 9);
    panel.Steps(1);
    panel.Tap(6);
    EXPECT_EQ(panel.Frame(), 1u);
}

TEST_F(Gate, TheRightPasswordReturnsAndCanGiveTheLevelBack)
{
    CRtPasswordGate& gate = panel.runtime->Gate();
    CRtWindowManager& wm = panel.runtime->WindowManager();
    wm.PostJump(kEventJump, 4);
    panel.Steps(1);
    // Requires level 3 and has no target, so success returns to frame 4. The last argument asks
    // for the level to be given back afterwards.
    gate.Arm(4, 0, 3, 0x1234, true);
    panel.Steps(1);
    ASSERT_EQ(panel.Frame(), 9u);
    Type(222); // level 2 is not enough
    panel.Steps(2);
    EXPECT_EQ(panel.Frame(), 9u);
    // The password is valid in itself, so the level rises to 2 although the gate stays closed.
    EXPECT_EQ(wm.UserLevel(), 2);
    Type(444);
    // In one step: the level is entered, the panel returns to 4 and its
    // first refresh runs the gate's action, which then gives the level back.
    panel.Steps(1);
    EXPECT_EQ(panel.Frame(), 4u);
    EXPECT_FALSE(gate.IsActive());
    EXPECT_EQ(wm.UserLevel(), 2); // the level from before the password
}

TEST(ScreenSaver, StartsAfterItsMinutesAndTheNextKeyOnlyWakes)
{
    ImageLayout layout = Screens({1, 2, 7});
    layout.system.flags = 0; // show the saver screen
    layout.system.saverMinutes = 1;
    layout.system.saverFrame = 7;
    // Gives key 3 somewhere to go, so a press that only wakes the panel can be told from one that
    // is acted on.
    layout.frames[0].next = 2;
    Panel panel(layout);
    // A minute is 600 ticks, so this stops one tick short of the saver.
    panel.runtime->AdvanceTicks(599);
    panel.Steps(1);
    EXPECT_EQ(panel.Frame(), 1u);
    panel.runtime->AdvanceTicks(1);
    panel.Steps(2);
    EXPECT_EQ(panel.Frame(), 7u);
    EXPECT_FALSE(panel.runtime->System().BacklightOn());
    EXPECT_TRUE(panel.runtime->Screen().IsSpecial());

    const int beeps = panel.host.beeps;
    panel.Tap(3); // wakes the panel; no "next screen"
    panel.Steps(1);
    EXPECT_EQ(panel.Frame(), 1u);
    EXPECT_TRUE(panel.runtime->System().BacklightOn());
    // The waking press is swallowed whole: it does not beep either.
    EXPECT_EQ(panel.host.beeps, beeps);
    panel.Tap(3);
    EXPECT_EQ(panel.Frame(), 2u);
}

TEST(ScreenSaver, SpecialScreensNumberedAbove32767)
{
    // Frame numbers are unsigned 16-bit: the password and saver screens of
    // the system record may lie anywhere up to 65534.
    ImageLayout layout = Screens({1, 2, 40000, 50000});
    layout.system.flags = 0; // show the saver screen
    layout.system.passwordFrame = 40000;
    layout.system.saverFrame = 50000;
    layout.system.saverMinutes = 1;
    Panel panel(layout);
    panel.runtime->Gate().Arm(1, 0, 2, 0, false);
    panel.Steps(1);
    ASSERT_EQ(panel.Frame(), 40000u);
    EXPECT_TRUE(panel.runtime->Screen().IsSpecial());
    panel.Tap(6); // cancels the gate on its screen
    EXPECT_EQ(panel.Frame(), 1u);

    // Key 6 restarted the idle time, so a full minute of 600 ticks is needed from here.
    panel.runtime->AdvanceTicks(600);
    panel.Steps(1);
    ASSERT_EQ(panel.Frame(), 50000u);
    EXPECT_TRUE(panel.runtime->Screen().IsSpecial());
    panel.runtime->WindowManager().PostJump(kEventJump, 2); // waits while the saver shows
    panel.Steps(2);
    EXPECT_EQ(panel.Frame(), 50000u);
}

TEST(ScreenSaver, BacklightOnlyAndPasswordOnWaking)
{
    ImageLayout layout = Screens({1, 9});
    layout.system.flags = 1 | 2; // backlight only, password on waking
    layout.system.saverMinutes = 2;
    layout.system.passwordFrame = 9;
    layout.system.wakeLevel = 2;
    Panel panel(layout);
    // Two minutes at 600 ticks each. Only the light goes out; frame 1 stays on the screen.
    panel.runtime->AdvanceTicks(1200);
    panel.Steps(1);
    EXPECT_EQ(panel.Frame(), 1u);
    EXPECT_FALSE(panel.runtime->System().BacklightOn());
    panel.Tap(5);
    panel.Steps(1);
    EXPECT_TRUE(panel.runtime->System().BacklightOn());
    // Waking opens the password screen with the gate armed, since the panel's user has not reached
    // wake level 2.
    EXPECT_EQ(panel.Frame(), 9u);
    EXPECT_TRUE(panel.runtime->Gate().IsActive());
}

} // namespace
