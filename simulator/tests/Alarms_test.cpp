// The alarm manager, the alarm screen and the alarm list.
#include "Panel.h"
#include "RtAlarmList.h"
#include "RtElementEntry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace fixture;

// "0123456789:.-/ " in 3 x 5 dots with a blank fourth column.
std::vector<Picture> DigitGlyphs()
{
    static const char* const kArt[15][5] = {
        {"###.", "#.#.", "#.#.", "#.#.", "###."}, {".#..", "##..", ".#..", ".#..", "###."},
        {"###.", "..#.", "###.", "#...", "###."}, {"###.", "..#.", "###.", "..#.", "###."},
        {"#.#.", "#.#.", "###.", "..#.", "..#."}, {"###.", "#...", "###.", "..#.", "###."},
        {"###.", "#...", "###.", "#.#.", "###."}, {"###.", "..#.", "..#.", "..#.", "..#."},
        {"###.", "#.#.", "###.", "#.#.", "###."}, {"###.", "#.#.", "###.", "..#.", "###."},
        {"....", ".#..", "....", ".#..", "...."}, {"....", "....", "....", "....", ".#.."},
        {"....", "....", "###.", "....", "...."}, {"..#.", "..#.", ".#..", "#...", "#..."},
        {"....", "....", "....", "....", "...."},
    };
    std::vector<Picture> glyphs;
    for (const auto& art : kArt)
        glyphs.push_back(Picture::FromArt({art[0], art[1], art[2], art[3], art[4]}));
    return glyphs;
}

// A 6-dot-high message glyph, taller than the digits.
const Picture kMessageA = Picture::FromArt({".#.", "#.#", "#.#", "###", "#.#", "#.#"});

// Bit 0 makes it a word alarm and the bits from 1 up hold the comparison kind, here 1.
constexpr uint32_t kWordAbove = 0x01 | (1u << 1);  // word alarm "v > B"

// An empty a_Message gives an alarm whose row shows only the time.
AlarmLayout WordAbove(uint32_t a_Register, int32_t a_B, std::vector<Picture> a_Message = {kMessageA})
{
    AlarmLayout alarm;
    alarm.flags = kWordAbove;
    alarm.b = a_B;
    alarm.address = PanelWord(a_Register);
    alarm.message = std::move(a_Message);
    return alarm;
}

// Screen 1 shows a picture; screen 2, the alarm screen, an alarm list of
// rows "HH:MM " (time style 2) on the whole LCD.
ImageLayout AlarmScreens(std::vector<AlarmLayout> a_Alarms)
{
    ImageLayout layout;
    FrameLayout base;
    base.number = 1;
    ElementLayout picture;
    picture.type = 7;
    picture.width = 4;
    picture.height = 4;
    picture.bitmaps = {Picture::FromArt({"####", "####", "####", "####"})};
    picture.tail = {1, 0, 0, 0};
    base.elements = {picture};
    FrameLayout alarmFrame;
    alarmFrame.number = 2;
    ElementLayout list;
    list.type = 10;
    list.width = 32;
    list.height = 12;
    list.tail = {2, 0x20, 0, 0, '-', 0, 0, 0};
    alarmFrame.elements = {list};
    layout.frames = {base, alarmFrame};
    // Makes screen 2 the alarm screen. The pop-up setting keeps its default, so an alarm opens
    // that screen by itself unless a test turns it off.
    layout.events.frame = 2;
    layout.events.digits = DigitGlyphs();
    layout.events.alarms = std::move(a_Alarms);
    return layout;
}

void SetPanelTime(Panel& a_Panel, int a_Hour, int a_Minute)
{
    // tm_year counts from 1900 and tm_mon from 0, so this is 7 May 2024. The clock is set against
    // the host's present time, and moving host.now later moves the panel clock as well.
    std::tm panel{};
    panel.tm_year = 124, panel.tm_mon = 4, panel.tm_mday = 7, panel.tm_hour = a_Hour, panel.tm_min = a_Minute;
    ASSERT_TRUE(a_Panel.runtime->Registers().Clock().Set(panel, a_Panel.host.now));
}

// Looks only at the first element of the shown screen and gives null when there is none or it is
// not an alarm list, as on screen 1.
CRtAlarmListElement* ShownList(Panel& a_Panel)
{
    const CRtList& elements = a_Panel.runtime->Screen().Elements();
    const CRtListNode* node = elements.First();
    return node ? dynamic_cast<CRtAlarmListElement*>(node->Owner<CRtElementEntry>()->GetElement(*a_Panel.runtime))
                : nullptr;
}

TEST(Alarms, AlarmScreenListsNewestFirstWithStampedTimesAndClosesWhenAllClear)
{
    // Alarm 1 has no message: its row is as high as the digits.
    Panel panel(AlarmScreens({WordAbove(0, 0), WordAbove(1, 0, {})}), 32, 12);
    CRtRegisters& registers = panel.runtime->Registers();
    // The clock must be set before the register raises the alarm, because the row shows the time
    // at which the alarm became active.
    SetPanelTime(panel, 8, 30);
    registers.SetWord(0, 5);
    panel.Steps(2);
    EXPECT_EQ(panel.Frame(), 2u);
    panel.host.now += 60;  // the panel clock moves with the host's
    registers.SetWord(1, 5);
    panel.Steps(2);
    // The newer alarm is on top. Its row is 5 dots high and the one with the message 6, so 11 of
    // the 12 LCD rows are used and the last stays blank.
    EXPECT_EQ(panel.Lcd(),
              "###.###.....###..#..............\n"   // 08:31, no message
              "#.#.#.#..#....#.##..............\n"
              "#.#.###.....###..#..............\n"
              "#.#.#.#..#....#..#..............\n"
              "###.###.....###.###.............\n"
              "###.###.....###.###......#......\n"   // 08:30 A
              "#.#.#.#..#....#.#.#.....#.#.....\n"
              "#.#.###.....###.#.#.....#.#.....\n"
              "#.#.#.#..#....#.#.#.....###.....\n"
              "###.###.....###.###.....#.#.....\n"
              "........................#.#.....\n"
              "................................\n");

    panel.Tap(2);  // scrolls down the list
    ASSERT_NE(ShownList(panel), nullptr);
    EXPECT_EQ(ShownList(panel)->ScrollPosition(), 1u);
    panel.Tap(2);  // already at the last row
    EXPECT_EQ(ShownList(panel)->ScrollPosition(), 1u);
    registers.SetWord(1, 0);
    panel.Steps(2);
    EXPECT_EQ(ShownList(panel)->ScrollPosition(), 0u);  // cut back to the one row left
    // Clears the last active alarm, which is what closes the alarm screen without a key.
    registers.SetWord(0, 0);
    panel.Steps(2);
    EXPECT_EQ(panel.Frame(), 1u);  // back to the covered screen
    EXPECT_EQ(panel.Lcd().substr(0, 4), "####");
    EXPECT_TRUE(panel.runtime->Alarms().ActiveList().IsEmpty());
}

TEST(Alarms, AlarmKeyShowsTheScreenAndEscapeClosesIt)
{
    Panel panel(AlarmScreens({WordAbove(0, 0)}), 32, 12);
    panel.Tap(8);
    EXPECT_EQ(panel.Frame(), 2u);
    ASSERT_NE(ShownList(panel), nullptr);
    EXPECT_EQ(ShownList(panel)->ScrollPosition(), 0u);
    panel.Tap(2);  // no alarm: the scroll position stays 0
    panel.Tap(3);
    EXPECT_EQ(ShownList(panel)->ScrollPosition(), 0u);
    // Each of the 12 LCD rows is 32 dots and a newline, 33 characters, so this compares with a
    // wholly blank LCD.
    EXPECT_NE(panel.Lcd(), std::string(12 * 33, '.'));  // "No Alarm"
    panel.Tap(6);
    EXPECT_EQ(panel.Frame(), 1u);
}

TEST(Alarms, WordComparisons)
{
    TestHost host;
    CRtRuntime runtime(host);
    struct Case { uint32_t kind; int32_t a, b; std::vector<std::pair<int32_t, bool>> values; };
    // Kind 2 is active from B to A with both ends included, kind 3 only strictly outside them:
    // with 10 and 100, the values 10 and 100 belong to kind 2, 9 and 101 to kind 3. Kinds 6 and 7
    // name no comparison and stay inactive even for 0, which lies well inside -100 to 100.
    const Case cases[] = {
        {0, 10, 0, {{9, true}, {10, false}}},                          // v < A
        {1, 0, 10, {{11, true}, {10, false}}},                         // v > B
        {2, 100, 10, {{10, true}, {100, true}, {9, false}, {101, false}}},
        {3, 100, 10, {{9, true}, {101, true}, {10, false}, {100, false}}},
        {4, 0, 10, {{10, true}, {9, false}}},                          // v >= B
        {5, 10, 0, {{10, true}, {11, false}}},                         // v <= A
        {6, 100, -100, {{0, false}}},
        {7, 100, -100, {{0, false}}},
    };
    for (const Case& c : cases) {
        // The record is laid out by hand: flags at byte 0, A at 4, B at 8 and the 12-byte register
        // address at 16. What is not written stays 0.
        uint8_t record[CRtAlarm::kRecordSize] = {};
        const uint32_t flags = 0x01 | (c.kind << 1);
        std::memcpy(record, &flags, 4);
        std::memcpy(record + 4, &c.a, 4);
        std::memcpy(record + 8, &c.b, 4);
        std::memcpy(record + 16, PanelWord(0).data(), 12);
        // Built straight from the record, without an image or a started runtime, since IsActiveFor
        // is given the value to compare.
        const CRtAlarm alarm(runtime, record);
        for (const auto& [value, active] : c.values)
            EXPECT_EQ(alarm.IsActiveFor(value), active) << "kind " << c.kind << " value " << value;
    }
}

TEST(Alarms, BitAlarmFollowsItsBitAndNegativeWordsCompareSigned)
{
    AlarmLayout onAtZero;
    onAtZero.flags = 0;  // bit alarm, active at 0
    onAtZero.address = PanelBit(3, 2);
    // The helper's kind and A are overwritten below; the B of -10 stays in the record but plays no
    // part in v < A.
    AlarmLayout negative = WordAbove(4, -10);  // v > -10
    negative.flags = 0x01 | (0u << 1);         // v < A
    negative.a = -5;
    ImageLayout layout = AlarmScreens({onAtZero, negative});
    layout.events.popUp = false;
    Panel panel(layout, 32, 12);
    CRtRegisters& registers = panel.runtime->Registers();
    panel.Steps(1);
    // Register 4 still holds 0, which is not below -5, so the one active alarm is the bit alarm.
    EXPECT_EQ(panel.runtime->Alarms().ActiveList().Count(), 1u);  // bit 0: active
    registers.SetWord(3, 1 << 2);
    registers.SetWord(4, -6);  // 0xFFFA as a signed word
    panel.Steps(1);
    // Still one, but now the other: bit 2 is set, which ends the alarm that is active at 0, and -6
    // is below -5. Read as unsigned, 0xFFFA would be 65530 and no alarm would be active.
    ASSERT_EQ(panel.runtime->Alarms().ActiveList().Count(), 1u);
    EXPECT_EQ(panel.Frame(), 1u);  // no pop-up
}

TEST(Alarms, BeepLastsTheLongestBeepTime)
{
    AlarmLayout three = WordAbove(0, 0);
    three.flags |= 0x20;
    three.beepSeconds = 3;
    AlarmLayout five = WordAbove(1, 0);
    five.flags |= 0x20;
    five.beepSeconds = 5;
    AlarmLayout silent = WordAbove(2, 0);
    silent.beepSeconds = 9;  // no beep flag
    ImageLayout layout = AlarmScreens({three, five, silent});
    layout.events.popUp = false;
    Panel panel(layout, 32, 12);
    CRtRegisters& registers = panel.runtime->Registers();
    registers.SetWord(0, 1);
    registers.SetWord(1, 1);
    registers.SetWord(2, 1);
    panel.runtime->Step();
    // The longest time among the alarms that beep, not their sum of 8; the 9 seconds of the silent
    // one do not count.
    EXPECT_EQ(panel.runtime->Alarms().BeepRemaining(), 5u);
    // The step above has already beeped once. Taking 1 off brings that beep into the count.
    const int before = panel.host.beeps - 1;
    // The 5 seconds last 50 ticks, so 70 ticks run well past the end and would show a beep that
    // does not stop.
    for (int tick = 0; tick < 70; ++tick) {
        panel.runtime->AdvanceTicks();
        panel.runtime->Step();
    }
    // A beep each step from the one it became active until 50 ticks passed.
    EXPECT_EQ(panel.host.beeps - before, 51);
    EXPECT_EQ(panel.runtime->Alarms().BeepRemaining(), 0u);
}

TEST(Alarms, DamagedSectionsAreBounded)
{
    // All 256 alarms are valid in themselves; it is their number that makes the manager refuse the
    // whole section.
    ImageLayout many = AlarmScreens(std::vector<AlarmLayout>(256, WordAbove(0, 0)));
    Panel tooMany(many, 32, 12);
    EXPECT_EQ(tooMany.runtime->Alarms().Count(), 0u);  // not loaded at all

    ImageLayout layout = AlarmScreens({WordAbove(0, 0), WordAbove(1, 0)});
    std::vector<uint8_t> bytes = BuildImage(layout);
    uint32_t section = 0;
    // The table of section offsets starts at byte 24 with 4 bytes an entry, so the alarm section's
    // offset, entry 5, is read from byte 44.
    std::memcpy(&section, bytes.data() + 24 + 4 * 5, 4);
    // About 16 million, far past the end of this small image, so whatever follows this offset must
    // be stopped by a bounds check.
    const uint32_t far = 0x00FFFFF0;
    std::memcpy(bytes.data() + section + 8, &far, 4);   // the digit glyphs
    std::memcpy(bytes.data() + section + 16, &far, 4);  // the second alarm
    TestHost host;
    CRtRuntime runtime(host);
    runtime.LoadImageBytes(bytes.data(), bytes.size());
    runtime.Start(32, 12);
    runtime.Registers().SetWord(0, 1);
    runtime.Step();
    runtime.Step();
    // Only the alarm with the bad offset is dropped; the first is kept and still raises the alarm
    // screen.
    EXPECT_EQ(runtime.Alarms().Count(), 1u);
    EXPECT_EQ(runtime.Screen().FrameNumber(), 2u);  // drawn without the digits
}

TEST(Alarms, EveryDamagedSectionByteRunsClean)
{
    ImageLayout layout = AlarmScreens({WordAbove(0, 0), WordAbove(1, 0, {})});
    const std::vector<uint8_t> good = BuildImage(layout);
    uint32_t section = 0;
    std::memcpy(&section, good.data() + 24 + 4 * 5, 4);
    // Covers the first 80 bytes of the section, or fewer if the image ends before. One byte at a
    // time is replaced by three values, which makes up to 240 damaged images.
    for (uint32_t at = section; at < section + 80 && at < good.size(); ++at)
        for (uint8_t value : {uint8_t(0x00), uint8_t(0x7F), uint8_t(0xFF)}) {
            // A fresh copy each time, so that exactly one byte differs from the good image.
            std::vector<uint8_t> bytes = good;
            bytes[at] = value;
            TestHost host;
            CRtRuntime runtime(host);
            runtime.LoadImageBytes(bytes.data(), bytes.size());
            runtime.Start(32, 12);
            runtime.Registers().SetWord(0, 1);
            runtime.Registers().SetWord(1, 1);
            // Several steps, so that an alarm which survives the damage can become active and have
            // its screen opened and drawn from the damaged data.
            for (int step = 0; step < 4; ++step) {
                runtime.AdvanceTicks();
                runtime.Step();
            }
            runtime.SetKeyBits(1u << 1);  // scroll the shown list
            runtime.Step();
            // The count is the only value checked; otherwise the test passes by getting through
            // loading, drawing and scrolling without a crash.
            EXPECT_LT(runtime.Alarms().Count(), CRtAlarmManager::kMaxAlarms) << at;
        }
}

} // namespace
