/*
 * Builds small screen images with function keys and register fields, runs them in a complete panel
 * and drives them by key presses alone or by presses mixed with register writes. Key and Register
 * pack one element each, Screens places them on frame 1, and KeyPanel turns key numbers into key
 * bits and steps the runtime so that it sees every change. Results are read back from panel words,
 * the current frame, the keypad or the simulated PLC. Values on PLC addresses travel through the
 * ports, so those tests run cycles before they look; panel words are checked straight after the
 * key.
 */
#include "ImageWriter.h"
#include "Panel.h"
#include "RtAlarmList.h"
#include "RtElementEntry.h"
#include "RtFuncKey.h"
#include "RtRegister.h"
#include "RtVariable.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace fixture;

// Belongs in the access word that ends a key's tail, not in the flags of its first word.
constexpr uint32_t kAlwaysAsk = 1u << 8;
// Belongs in the first tail word. A held repeating key with it makes its first step at the press
// instead of waiting for the delay.
constexpr uint32_t kImmediate = 1u << 23;
constexpr uint8_t kPlcWords = 0x82;

// The tests here compare values, texts and frames, never pixels, so one filled row serves for
// every label and glyph.
Picture Block(int a_Width) { return Picture::FromArt({std::string(size_t(a_Width), '#')}); }

// A function key of a_Code running a_Action with its parameters on
// a_Address (written by key actions only), guarded by a_Access.
ElementLayout Key(int a_Left, uint32_t a_Code, uint32_t a_Action, std::vector<int32_t> a_Params,
                  const AddrRecord* a_Address = nullptr, uint32_t a_Access = 1, uint32_t a_Flags = 0)
{
    ElementLayout e;
    e.type = 1;
    e.left = a_Left, e.top = 0, e.width = 4, e.height = 1;
    if (a_Address) {
        e.addresses = {*a_Address};
        e.mode = 2;
    }
    e.texts = {{Block(4)}};
    ImageWriter tail;
    // The low byte counts this word and the parameters, but not the access word behind them. The
    // action starts at bit 8 and the key code at bit 16; codes must stay below 128, because bit 23
    // is kImmediate. Key 12 with action 32 and one parameter gives 0x000C2002.
    tail.U32((1 + uint32_t(a_Params.size())) | a_Action << 8 | a_Code << 16 | a_Flags);
    for (const int32_t p : a_Params)
        tail.U32(uint32_t(p));
    tail.U32(a_Access);
    e.tail = tail.Data();
    if (a_Code != 0)
        e.focus = 1;
    return e;
}

// A register field on a_Address: type, width, decimals, more format flags
// and values; input allowed; in the focus order at a_Focus.
ElementLayout Register(int a_Left, const AddrRecord& a_Address, uint32_t a_Type, uint32_t a_Width,
                       uint32_t a_Decimals = 0, uint32_t a_Flags = 0, std::vector<uint32_t> a_Values = {},
                       uint16_t a_Focus = 1)
{
    ElementLayout e;
    e.type = 4;
    e.left = a_Left, e.top = 0, e.width = int(a_Width), e.height = 1;
    e.addresses = {a_Address};
    e.mode = 1;
    // Each glyph is one pixel wide, so an element a_Width pixels wide has room for a_Width
    // characters.
    std::vector<Picture> glyphs(17, Block(1));
    e.texts = {glyphs};
    ImageWriter tail;
    // The low byte counts this word and the values, the type starts at bit 8, the width at bit 24
    // and the decimals at bit 28. A width above 15 would therefore run into the decimals. Type 1,
    // width 4 and one decimal without values give 0x14104101. In the tests type 0 is signed, 1
    // unsigned and 2 hexadecimal.
    tail.U32((1 + uint32_t(a_Values.size())) | a_Type << 8 | 1u << 14 | 1u << 20 | a_Flags | a_Width << 24 |
             a_Decimals << 28);
    for (const uint32_t v : a_Values)
        tail.U32(v);
    tail.U32(1);
    e.tail = tail.Data();
    e.focus = a_Focus;
    return e;
}

// Frames are numbered from 1 and only frame 1 gets the elements. The last frame is the password
// screen, so a test that needs frame 2 for something else asks for three. Saver minutes of 0 keep
// the screen saver out of the way; the saver test sets its own time.
ImageLayout Screens(std::vector<ElementLayout> a_Elements, uint16_t a_Frames = 2)
{
    ImageLayout layout;
    layout.system.saverMinutes = 0;
    layout.system.passwordFrame = a_Frames;
    layout.ports = {PortLayout{}};
    for (uint16_t n = 1; n <= a_Frames; ++n) {
        FrameLayout frame;
        frame.number = n;
        if (n == 1)
            frame.elements = std::move(a_Elements);
        layout.frames.push_back(frame);
    }
    return layout;
}

struct KeyPanel : Panel {
    using Panel::Panel;

    // The cast makes negative values compare as their 16-bit pattern: -42 reads as 65494.
    uint16_t Word(uint32_t a_N) const { return uint16_t(runtime->Registers().GetWord(a_N)); }
    void Press(uint32_t a_Key)
    {
        // Keys count from 1 and key n is bit n - 1, so key 12 is 0x800; valid numbers are 1 to 32.
        // Only this key's bit changes, so keys already held stay held. The step afterwards lets
        // the runtime notice the press before the next change.
        runtime->SetKeyBits(runtime->Keys().KeyBits() | 1u << (a_Key - 1));
        Steps(1);
    }
    void Release(uint32_t a_Key)
    {
        runtime->SetKeyBits(runtime->Keys().KeyBits() & ~(1u << (a_Key - 1)));
        Steps(1);
    }
    void TypeKeys(std::initializer_list<uint32_t> a_Keys)
    {
        for (const uint32_t key : a_Keys)
            Tap(key);
    }
    template <class T>
    T* Element(int a_N)
    {
        // a_N counts from 0 in list order on the screen shown now. The result is null when the
        // list is shorter or the element is of another type, and it should be fetched again after
        // a screen change.
        const CRtList& list = runtime->Screen().Elements();
        CRtListNode* node = list.First();
        for (int i = 0; i < a_N && node; ++i)
            node = list.Next(node);
        return node ? dynamic_cast<T*>(node->Owner<CRtElementEntry>()->GetElement(*runtime)) : nullptr;
    }
    void EnterPassword(uint32_t a_Password)
    {
        // The password goes low byte first into the two panel words from 254, without passing
        // through a keypad: 1234 would become D2 04 00 00.
        const uint8_t bytes[4] = {uint8_t(a_Password), uint8_t(a_Password >> 8), uint8_t(a_Password >> 16),
                                  uint8_t(a_Password >> 24)};
        runtime->Registers().Write(CRtVariable(CRtAddress(PanelWord(254, 2).data())), bytes);
    }
};

// Digit keys: 10-18 type 1-9, 19 types 0.
constexpr uint32_t Digit(int a_Digit) { return a_Digit == 0 ? 19u : uint32_t(9 + a_Digit); }

// ------------------------------------------------------------ function keys

TEST(FunctionKeys, PressesActOnBitsWordsAndScreens)
{
    const AddrRecord bit = PanelBit(3, 2);
    const AddrRecord word = PanelWord(4);
    KeyPanel panel(Screens({
        Key(0, 12, 16, {}, &bit),                  // on
        Key(4, 13, 17, {}, &bit),                  // off
        Key(8, 14, 18, {}, &bit),                  // toggle
        Key(12, 15, 32, {1234}, &word),            // write
        Key(16, 16, 33, {10, 100}, &word),         // add up to 100
        Key(20, 17, 39, {1, 1235}, &word),         // count with wrap
        Key(24, 18, 0, {2}),                       // jump
    }));
    struct Step { uint32_t key; uint16_t word3; uint16_t word4; };
    // Each row starts from the state the row before left behind. Key 17 takes word 4 from 1234 to
    // its limit 1235 and then wraps to 0, which is where key 16 adds its 10.
    const Step steps[] = {
        {12, 0x0004, 0}, {14, 0x0000, 0}, {14, 0x0004, 0}, {13, 0x0000, 0},
        {15, 0, 1234}, {17, 0, 1235}, {17, 0, 0}, {16, 0, 10},
    };
    for (const Step& s : steps) {
        panel.Tap(s.key);
        EXPECT_EQ(panel.Word(3), s.word3) << "key " << s.key;
        EXPECT_EQ(panel.Word(4), s.word4) << "key " << s.key;
    }
    // An addition that would pass the limit is dropped as a whole: the word stays 95 and is not
    // clamped to 100.
    panel.runtime->Registers().SetWord(4, 95);
    panel.Tap(16);
    EXPECT_EQ(panel.Word(4), 95);  // 105 would pass the limit
    panel.Tap(18);
    EXPECT_EQ(panel.Frame(), 2u);
}

TEST(FunctionKeys, HeldRepeatingStepCountsByDelayAndSpeed)
{
    const AddrRecord word = PanelWord(4);
    // The parameters are step 1, limit 60000, a delay of 10 ticks and then a step every 2 ticks.
    KeyPanel panel(Screens({Key(0, 12, 35, {1, 60000, 10, 2}, &word, 1, kImmediate)}));
    // Starting just below 32767 makes the count cross the signed range, so the limit of 60000 only
    // works if the word is treated as unsigned.
    panel.runtime->Registers().SetWord(4, int16_t(uint16_t(32766)));
    panel.Press(12);
    EXPECT_EQ(panel.Word(4), 32767);  // the immediate step
    // Time moves one tick per step so that no repeat is skipped. The repeats fall on ticks 10, 12,
    // 14, 16, 18 and 20, which with the immediate step makes 7.
    for (int tick = 0; tick < 20; ++tick) {
        panel.runtime->AdvanceTicks(1);
        panel.Steps(1);
    }
    panel.Release(12);
    // one at the press, one after 10 ticks, then one every 2 ticks
    EXPECT_EQ(panel.Word(4), 32766 + 7);
    panel.runtime->AdvanceTicks(10);
    panel.Steps(2);
    EXPECT_EQ(panel.Word(4), 32766 + 7);
}

TEST(FunctionKeys, WordActionOnAPlcWordReachesTheSimulatedPlc)
{
    const AddrRecord plcWord = PlcAddress(0, 1, kPlcWords, 2, 40, 1);
    KeyPanel panel(Screens({Key(0, 12, 33, {5, 100}, &plcWord), Key(4, 13, 32, {1234}, &plcWord)}));
    const CRtAddress address(plcWord.data());
    panel.Tap(13);
    panel.Cycle(2);
    uint8_t value[2] = {};
    panel.runtime->Plc().Read(address, value);
    EXPECT_EQ(value[0] | value[1] << 8, 1234);
    // The PLC is changed behind the panel's back. A sum of 95 proves that key 12 added to the
    // PLC's current 90; the earlier 1234 plus 5 would have passed the limit of 100.
    const uint8_t ninety[2] = {90, 0};
    panel.runtime->Plc().Write(address, ninety);
    panel.Tap(12);
    panel.Cycle(2);
    panel.runtime->Plc().Read(address, value);
    EXPECT_EQ(value[0] | value[1] << 8, 95);
}

TEST(FunctionKeys, AlwaysAskingKeyActsAfterEachGoodPassword)
{
    const AddrRecord word = PanelWord(4);
    KeyPanel panel(Screens({Key(0, 12, 32, {1234}, &word, 1 | kAlwaysAsk)}));
    // The second round shows that one good password does not unlock the key for later presses.
    for (int round = 0; round < 2; ++round) {
        panel.runtime->Registers().SetWord(4, 0);
        panel.Tap(12);
        ASSERT_EQ(panel.Frame(), 2u) << round;  // the password screen
        EXPECT_EQ(panel.Word(4), 0);
        panel.EnterPassword(7391);
        // The key is not pressed again: once the password is accepted, the panel returns to frame
        // 1 and carries out the action that was waiting.
        panel.Steps(3);
        EXPECT_EQ(panel.Frame(), 1u) << round;
        EXPECT_EQ(panel.Word(4), 1234) << round;
        EXPECT_FALSE(panel.runtime->Gate().IsActive());
    }
}

TEST(FunctionKeys, KeyHeldAcrossTheScreenSaverIsReleased)
{
    const AddrRecord bit = PanelBit(3, 0);
    const AddrRecord word = PanelWord(4);
    // Action 19 sets the bit only while the key is held, so a lost release would leave it on for
    // good.
    ImageLayout layout = Screens({Key(0, 12, 19, {}, &bit), Key(4, 13, 32, {7}, &word)});
    layout.system.saverMinutes = 1;
    KeyPanel panel(layout);
    panel.Press(12);
    EXPECT_EQ(panel.Word(3), 1);
    EXPECT_TRUE(panel.runtime->Screen().Has(CRtWindow::kHoldJumps));
    // 600 ticks make up the one minute set above, at ten ticks a second.
    panel.runtime->AdvanceTicks(600);
    panel.Steps(1);
    ASSERT_TRUE(panel.runtime->System().SaverActive());
    panel.Release(12);  // wakes the panel and still lets go of the key
    EXPECT_EQ(panel.Word(3), 0);
    EXPECT_FALSE(panel.runtime->Screen().Has(CRtWindow::kHoldJumps));

    panel.runtime->AdvanceTicks(600);
    panel.Steps(1);
    ASSERT_TRUE(panel.runtime->System().SaverActive());
    panel.Tap(13);  // a press while the saver shows only wakes
    EXPECT_EQ(panel.Word(4), 0);
}

TEST(FunctionKeys, KeypadKeyIsReachedThroughTheFocusAndTheEnterKey)
{
    // Action 240 opens the keypad for navigating, so the test asks IsNavigating and not IsEditing.
    // Key 6 closes it again.
    ElementLayout keypad = Key(0, 30, 240, {});
    KeyPanel panel(Screens({keypad}));
    auto* key = panel.Element<CRtFunctionKey>(0);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->HitTest(key->Rect()), nullptr);  // no rectangle reaches it
    panel.Tap(5);                                   // focus forward
    panel.Tap(7);                                   // enter
    EXPECT_TRUE(panel.runtime->Keypad().IsNavigating(key->Key()));
    panel.Tap(6);
    EXPECT_FALSE(panel.runtime->Keypad().IsOpen());
}

// Frame 2 is the alarm screen, with an alarm list; two alarms are active
// (words 0 and 1 above 0) and do not pop the screen up themselves. On frame
// 1, key 12 shows the alarm screen (action 3) and key 13 jumps to frame 2.
TEST(FunctionKeys, AlarmScreenKeysShowTheAlarmsOverTheScreen)
{
    // With three frames the password screen moves to frame 3 and leaves frame 2 free for the
    // alarms.
    ImageLayout layout = Screens({Key(0, 12, 3, {}), Key(4, 13, 0, {2})}, 3);
    ElementLayout list;
    list.type = 10;
    list.width = 48;
    list.height = 16;
    list.tail = {0, 0, 0, 0, '-', 0, 0, 0};
    layout.frames[1].elements = {list};
    layout.events.popUp = false;
    layout.events.frame = 2;
    for (uint32_t word : {0u, 1u}) {
        AlarmLayout alarm;
        alarm.flags = 0x01 | (1u << 1);  // v > B
        alarm.address = PanelWord(word);
        alarm.message = {Block(4)};
        layout.events.alarms.push_back(alarm);
    }
    KeyPanel panel(layout);
    panel.runtime->Registers().SetWord(0, 1);
    panel.runtime->Registers().SetWord(1, 1);
    panel.Steps(2);
    ASSERT_EQ(panel.runtime->Alarms().ActiveList().Count(), 2u);
    ASSERT_EQ(panel.Frame(), 1u);

    for (const uint32_t key : {12u, 13u}) {
        SCOPED_TRACE(key);
        panel.Tap(key);
        EXPECT_EQ(panel.Frame(), 2u);
        EXPECT_EQ(panel.runtime->WindowManager().BaseScreen(), 1u) << "over the screen, not a plain jump";
        // Fetched anew in each round, because the alarm screen was closed in between.
        auto* shown = panel.Element<CRtAlarmListElement>(0);
        ASSERT_NE(shown, nullptr);
        struct Step { uint32_t key; uint32_t scroll; };
        // Two alarms allow only the scroll positions 0 and 1, so the repeated presses check that
        // the list stops at both ends.
        for (const Step s : {Step{2, 1}, Step{2, 1}, Step{3, 0}, Step{3, 0}, Step{2, 1}}) {
            panel.Tap(s.key);
            EXPECT_EQ(shown->ScrollPosition(), s.scroll) << "key " << s.key;
            EXPECT_EQ(panel.Frame(), 2u) << "the arrows scroll, they change no screen";
        }
        panel.Tap(6);
        EXPECT_EQ(panel.Frame(), 1u) << "back to the covered screen";
    }
}

// ------------------------------------------------------------ keypad entry

TEST(Keypad, TypedDigitsScrollAndAreWrittenOnEnter)
{
    KeyPanel panel(Screens({Register(0, PanelWord(4), 0, 4)}));
    panel.runtime->Registers().SetWord(4, 77);
    panel.Steps(1);
    panel.TypeKeys({5, 7});  // focus the field, then enter opens the keypad
    CRtKeypad& keypad = panel.runtime->Keypad();
    ASSERT_TRUE(keypad.IsOpen());
    EXPECT_EQ(keypad.DisplayText(), "77");
    // The first digit replaces the old 77. The field holds four characters, so the 5 pushes the 1
    // out at the left and 2345 remains.
    panel.TypeKeys({Digit(1), Digit(2), Digit(3), Digit(4), Digit(5)});
    EXPECT_EQ(keypad.Text(), "2345");
    panel.Tap(8);  // "-" is refused past the first position; there is no point either
    EXPECT_EQ(keypad.Text(), "2345");
    panel.Tap(7);
    EXPECT_FALSE(keypad.IsOpen());
    EXPECT_EQ(panel.Word(4), 2345);
    EXPECT_EQ(panel.Element<CRtRegisterElement>(0)->ValueText(), "2345");
}

TEST(Keypad, RollingStepsThroughTheCharactersTheFieldAccepts)
{
    struct Case { uint32_t type; uint32_t decimals; uint16_t value; uint32_t key; const char* text; };
    // Keys 2 and 3 roll up and down through a ring that depends on the field. Down from 0 gives F
    // in a hexadecimal field, 9 in a plain unsigned one and "-" in a signed one; "." joins only
    // when there are decimals.
    const Case cases[] = {
        {2, 0, 0x9, 2, "A"},   {1, 0, 9, 2, "0"},  {1, 0, 0, 3, "9"},  {0, 0, 9, 2, "-"},
        {2, 0, 0x0, 3, "F"},   {1, 1, 9, 2, "."},  {0, 1, 0, 3, "-"},
    };
    for (const Case& c : cases) {
        KeyPanel panel(Screens({Register(0, PanelWord(4), c.type, 1 + c.decimals, c.decimals)}));
        panel.runtime->Registers().SetWord(4, int16_t(c.value));
        panel.Steps(1);
        panel.TypeKeys({5, 7});
        CRtKeypad& keypad = panel.runtime->Keypad();
        ASSERT_TRUE(keypad.IsOpen());
        // The keypad is reopened directly with a single character, so that the roll starts from
        // exactly the case's digit and not from the formatted value.
        keypad.Open(1, 0, std::string(1, c.type == 2 ? "0123456789ABCDEF"[c.value] : char('0' + c.value)), 1,
                    panel.Element<CRtRegisterElement>(0)->Format(), CRtAddress(PanelWord(4).data()));
        panel.Tap(c.key);
        EXPECT_EQ(keypad.Text(), c.text) << c.type << " " << c.value << " " << c.key;
    }
}

TEST(Keypad, MinusOnlyFirstAndOnlyInSignedFields)
{
    KeyPanel panel(Screens({Register(0, PanelWord(4), 0, 4), Register(8, PanelWord(5), 1, 4, 1, 0, {}, 2)}));
    CRtKeypad& keypad = panel.runtime->Keypad();
    panel.TypeKeys({5, 7, 8, Digit(4), Digit(2), 7});
    EXPECT_EQ(panel.Word(4), uint16_t(-42));
    panel.TypeKeys({5, 7, 8});  // unsigned with a decimal: "." instead
    EXPECT_EQ(keypad.Text(), ".");
    // ".5" with one decimal is stored as 5, since the word holds the value in tenths.
    panel.TypeKeys({Digit(5), 7});
    EXPECT_EQ(panel.Word(5), 5);
}

TEST(Keypad, PasswordFieldShowsOnlyTheCharacterAtTheCursor)
{
    // Bit 13 of the format makes this a password field.
    KeyPanel panel(Screens({Register(0, PanelWord(4), 1, 4, 0, 1u << 13)}));
    panel.TypeKeys({5, 7});
    CRtKeypad& keypad = panel.runtime->Keypad();
    ASSERT_TRUE(keypad.IsOpen());
    EXPECT_EQ(keypad.Text(), "");  // the stars are not taken as a value
    // Key 4 moves the cursor back onto the 2, which uncovers it while the 1 stays a star.
    panel.TypeKeys({Digit(1), Digit(2), 4});
    EXPECT_EQ(keypad.DisplayText(), "*2");
}

TEST(Keypad, RefusedValueRaisesDataInvalidAndKeepsTheKeypadOpen)
{
    // Bit 17 switches on the limits 100 and 0 given as values, so 150 is refused and 99 passes.
    KeyPanel panel(Screens({Register(0, PanelWord(4), 1, 5, 0, 1u << 17, {100, 0})}));
    panel.runtime->Registers().SetWord(4, 3);
    panel.TypeKeys({5, 7, Digit(1), Digit(5), Digit(0), 7});
    EXPECT_TRUE(panel.runtime->Messages().IsRaised(CRtKeypad::kMessageDataInvalid));
    EXPECT_TRUE(panel.runtime->Keypad().IsOpen());
    EXPECT_EQ(panel.Word(4), 3);
    // Key 9 clears the refused text first; without it the new digits would be added to 150.
    panel.TypeKeys({9, Digit(9), Digit(9), 7});
    EXPECT_FALSE(panel.runtime->Keypad().IsOpen());
    EXPECT_EQ(panel.Word(4), 99);
}

TEST(Keypad, BcdWordTakesOnlyFourDigits)
{
    // The last argument marks the word as BCD, with four bits per digit. 9999 is therefore stored
    // as 0x9999, and 10000 fits the five-character field but not the word.
    const AddrRecord bcdWord = PlcAddress(0, 1, kPlcWords, 2, 40, 1, 0x80);
    KeyPanel panel(Screens({Register(0, bcdWord, 1, 5)}));
    panel.TypeKeys({5, 7, Digit(1), Digit(0), Digit(0), Digit(0), Digit(0), 7});
    EXPECT_TRUE(panel.runtime->Messages().IsRaised(CRtKeypad::kMessageDataInvalid));
    EXPECT_TRUE(panel.runtime->Keypad().IsOpen());
    panel.TypeKeys({9, Digit(9), Digit(9), Digit(9), Digit(9), 7});
    panel.Cycle(3);
    uint8_t value[2] = {};
    panel.runtime->Plc().Read(CRtAddress(bcdWord.data()), value);
    EXPECT_EQ(value[0] | value[1] << 8, 0x9999);
}

TEST(Keypad, DigitTypedPastTheTextTakesTheShownZeros)
{
    KeyPanel panel(Screens({Register(0, PanelWord(4), 1, 4)}));
    panel.runtime->Registers().SetWord(4, 1);
    panel.Steps(1);
    // Key 5 moves the focus while the keypad is closed and the cursor once it is open, so the same
    // key has two meanings in this sequence.
    panel.TypeKeys({5, 7, 5, 5});  // cursor two places right of "1"
    CRtKeypad& keypad = panel.runtime->Keypad();
    EXPECT_EQ(keypad.DisplayText(), "10");
    panel.Tap(Digit(7));
    EXPECT_EQ(keypad.DisplayText(), "107");
    panel.Tap(7);
    EXPECT_EQ(panel.Word(4), 107);
}

TEST(Keypad, FocusModeChainsTheEntryAcrossFields)
{
    KeyPanel panel(Screens({Register(0, PanelWord(4), 0, 4), Register(8, PanelWord(5), 0, 4, 0, 0, {}, 2)}));
    panel.Tap(1);  // focus mode: the first field opens
    CRtKeypad& keypad = panel.runtime->Keypad();
    ASSERT_TRUE(keypad.IsEditing(panel.Element<CRtRegisterElement>(0)->Key()));
    // Enter writes the first word and opens the next field in focus order. After the last field
    // there is nothing left to open, so the keypad closes and focus mode ends.
    panel.TypeKeys({Digit(7), 7});
    EXPECT_TRUE(keypad.IsEditing(panel.Element<CRtRegisterElement>(1)->Key()));
    panel.TypeKeys({Digit(8), 7});
    EXPECT_FALSE(keypad.IsOpen());
    EXPECT_FALSE(panel.runtime->WindowManager().FocusMode());
    EXPECT_EQ(panel.Word(4), 7);
    EXPECT_EQ(panel.Word(5), 8);
}

TEST(Keypad, EntryOnAPlcWordReachesTheSimulatedPlcAfterThePortsRun)
{
    const AddrRecord plcWord = PlcAddress(0, 1, kPlcWords, 2, 40, 1);
    KeyPanel panel(Screens({Register(0, plcWord, 0, 4)}));
    // These cycles poll the word first, so the field has a value before the keypad opens on it.
    panel.Cycle(2);
    panel.TypeKeys({5, 7, Digit(4), Digit(2), 7});
    panel.Cycle(3);
    uint8_t value[2] = {};
    panel.runtime->Plc().Read(CRtAddress(plcWord.data()), value);
    EXPECT_EQ(value[0] | value[1] << 8, 42);
    EXPECT_EQ(panel.Element<CRtRegisterElement>(0)->ValueText(), "42");
}

TEST(Keypad, ScreenChangeClosesWithoutWriting)
{
    KeyPanel panel(Screens({Register(0, PanelWord(4), 0, 4), Key(8, 20, 0, {2})}));
    // The 9 is typed but never confirmed, so word 4 must still be 0 after the jump.
    panel.TypeKeys({5, 7, Digit(9)});
    ASSERT_TRUE(panel.runtime->Keypad().IsOpen());
    panel.Tap(20);
    EXPECT_EQ(panel.Frame(), 2u);
    EXPECT_FALSE(panel.runtime->Keypad().IsOpen());
    EXPECT_EQ(panel.Word(4), 0);
}

} // namespace
