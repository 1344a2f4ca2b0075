// Bars, trends with their sampling channels, and ASCII strings on the LCD.
#include "Panel.h"
#include "RtAscii.h"
#include "RtRangeRecord.h"
#include "RtTrendSampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace fixture;

// Trends name their channel by its position in a_Channels, the first being 0.
ImageLayout OneScreen(std::vector<ElementLayout> a_Elements, std::vector<ChannelLayout> a_Channels = {})
{
    ImageLayout layout;
    FrameLayout f;
    f.elements = std::move(a_Elements);
    layout.frames = {f};
    layout.channels = std::move(a_Channels);
    return layout;
}

// A newline follows every row, the last included, as in the text Panel::Lcd returns; without it no
// comparison would match.
std::string Art(std::initializer_list<const char*> a_Rows)
{
    std::string art;
    for (const char* row : a_Rows)
        art += std::string(row) + "\n";
    return art;
}

// Only the outline: what a bar shows at or below its minimum.
const std::string kVerticalEmpty = Art({"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"});
const std::string kHorizontalEmpty = Art({"########", "#......#", "#......#", "#......#", "########"});

TEST(Bars, FillByDirectionBetweenTheLimits)
{
    // 0 to 100 over 8 dots: 50 fills 4, 100 fills 7 (the last step is never
    // reached), below the minimum nothing.
    struct Case {
        // 0 fills from the bottom up, 1 from the top down, 2 from the right and 3 from the left.
        uint8_t direction;
        int16_t value;
        std::string art;
    } const cases[] = {
        {0, 50, Art({"#####", "#...#", "#...#", "#...#", "#####", "#####", "#####", "#####"})},
        {0, 100, Art({"#####", "#####", "#####", "#####", "#####", "#####", "#####", "#####"})},
        {0, 0, kVerticalEmpty},
        {0, -5, kVerticalEmpty},
        {1, 50, Art({"#####", "#####", "#####", "#####", "#...#", "#...#", "#...#", "#####"})},
        {1, 30, Art({"#####", "#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"})},
        {2, 50, Art({"########", "#...####", "#...####", "#...####", "########"})},
        {2, -5, kHorizontalEmpty},
        {3, 50, Art({"########", "####...#", "####...#", "####...#", "########"})},
        {3, 200, Art({"########", "########", "########", "########", "########"})},
    };
    for (const Case& c : cases) {
        // Upright bars are 5 x 8 and lying ones 8 x 5, so the filled direction has 8 dots in every
        // case and 30 of 100 gives 8 * 30 / 100 = 2 filled rows, rounded down.
        const bool vertical = c.direction < 2;
        // Range takes the type, the 32-bit flag, the direction, the maximum and then the minimum.
        Panel panel(OneScreen({Bar(0, 0, vertical ? 5 : 8, vertical ? 8 : 5, PanelWord(20),
                                   Range(0, false, c.direction, 100, 0))}),
                    vertical ? 5 : 8, vertical ? 8 : 5);
        panel.runtime->Registers().SetWord(20, c.value);
        panel.Steps(2);
        EXPECT_EQ(panel.Lcd(), c.art) << "direction " << int(c.direction) << " value " << c.value;
    }
}

TEST(Bars, AZeroSpanIsEmptyAtItsValueAndFullAboveIt)
{
    // Minimum and maximum are both 50, which leaves no span to divide by; the values just below,
    // at and just above it show where the bar switches from empty to full.
    for (const int16_t value : {49, 50, 51}) {
        Panel panel(OneScreen({Bar(0, 0, 5, 8, PanelWord(20), Range(1, false, 0, 50, 50))}), 5, 8);
        panel.runtime->Registers().SetWord(20, value);
        panel.Steps(2);
        EXPECT_EQ(panel.Lcd(), value > 50 ? Art({"#####", "#####", "#####", "#####", "#####", "#####", "#####",
                                                 "#####"})
                                          : kVerticalEmpty)
            << value;
    }
}

// Lays the value out low byte first, as in the registers: 0x8000 becomes 00 80. Types shorter than
// 8 bytes use only the front of the array.
std::array<uint8_t, 8> Bytes(uint64_t a_Value)
{
    std::array<uint8_t, 8> bytes{};
    for (int i = 0; i < 8; ++i)
        bytes[size_t(i)] = uint8_t(a_Value >> (8 * i));
    return bytes;
}

// Copies the bit pattern instead of converting the number; it ends up in the low 4 bytes, where
// Bytes puts it first.
uint64_t FloatBits(float a_Value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &a_Value, 4);
    return bits;
}

uint64_t DoubleBits(double a_Value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &a_Value, 8);
    return bits;
}

TEST(Bars, ScaleToLengthOverEveryType)
{
    // The result is a step from 0 to 99, so the maximum gives 99 and not 100. Zero between -100
    // and 100 is 100 of 200, step 50; the float 5 between -10 and 10 is 15 of 20, step 75. NaN is
    // taken as 0 before scaling, hence 50 in one range and 0 in the other. The full signed 32-bit
    // span is 0xFFFFFFFF, which a signed 32-bit difference could not hold.
    struct Case {
        const char* what;
        std::array<uint8_t, 12> range;
        uint64_t value;
        int expected;  // over 100 steps
    } const cases[] = {
        {"signed 16 at the minimum", Range(0, false, 0, 100, uint32_t(-100)), uint16_t(-100), 0},
        {"signed 16 in the middle", Range(0, false, 0, 100, uint32_t(-100)), 0, 50},
        {"signed 16 below", Range(0, false, 0, 100, uint32_t(-100)), uint16_t(-101), 0},
        {"unsigned 16 above 32767", Range(1, false, 0, 65535, 0), 65535, 99},
        {"hex 16 in the middle", Range(2, false, 0, 0xFFFF, 0), 0x8000, 50},
        {"unsigned 32 at the top", Range(1, true, 0, 0xFFFFFFFF, 0), 0xFFFFFFFF, 99},
        {"unsigned 32 in the middle", Range(1, true, 0, 0xFFFFFFFF, 0), 0x80000000, 50},
        {"signed 32 full span", Range(0, true, 0, 0x7FFFFFFF, 0x80000000), 0x7FFFFFFF, 99},
        {"signed 32 full span middle", Range(0, true, 0, 0x7FFFFFFF, 0x80000000), 0, 50},
        {"zero span at it", Range(0, false, 0, 7, 7), 7, 0},
        {"zero span above", Range(0, false, 0, 7, 7), 8, 99},
        {"maximum below the minimum", Range(0, false, 0, 0, 10), 5, 0},
        {"float", FloatRange(3, 10, -10), FloatBits(5), 75},
        {"float NaN counts as 0", FloatRange(3, 10, -10), FloatBits(std::nanf("")), 50},
        {"float infinity", FloatRange(3, 10, -10), FloatBits(INFINITY), 99},
        {"float zero span", FloatRange(3, 1, 1), FloatBits(1), 0},
        {"double", FloatRange(4, 100, 0), DoubleBits(25.0), 25},
        {"double NaN", FloatRange(4, 100, 0), DoubleBits(std::nan("")), 0},
        {"no such type", Range(7, false, 0, 100, 0), 50, 0},
    };
    for (const Case& c : cases) {
        const auto value = Bytes(c.value);
        EXPECT_EQ(RtRange::ScaleToLength(c.range.data(), value.data(), 100), c.expected) << c.what;
    }
    // Integer types take 2 or 4 bytes by the 32-bit flag and a double 8; an unknown type has size
    // 0, so there is nothing to read for it.
    EXPECT_EQ(RtRange::ValueSize(Range(0, true, 0, 0, 0).data()), 4u);
    EXPECT_EQ(RtRange::ValueSize(Range(2, false, 0, 0, 0).data()), 2u);
    EXPECT_EQ(RtRange::ValueSize(FloatRange(4, 0, 0).data()), 8u);
    EXPECT_EQ(RtRange::ValueSize(Range(9, false, 0, 0, 0).data()), 0u);
}

// A runtime stepped one tick at a time, the register holding a_Value(tick)
// before each step.
template <class ValueFn>
void RunTicks(Panel& a_Panel, int a_Ticks, uint32_t a_Register, ValueFn a_Value)
{
    for (int t = 0; t < a_Ticks; ++t) {
        a_Panel.runtime->AdvanceTicks();
        // The tick just reached is t + 1, so a_Value gets 1 on the first round. The register is
        // written before the step because the step takes the sample.
        a_Panel.runtime->Registers().SetWord(a_Register, int16_t(a_Value(t + 1)));
        a_Panel.runtime->Step();
    }
}

// a_N counts back from the newest sample, which is 0. A sample that is not held fails the test and
// returns 0.
uint16_t Sample(const Panel& a_Panel, uint32_t a_Channel, uint32_t a_N)
{
    uint8_t bytes[2] = {};
    EXPECT_TRUE(a_Panel.runtime->TrendSampler().Sample(a_Channel, a_N, bytes));
    return uint16_t(bytes[0] | bytes[1] << 8);
}

TEST(Trends, ChannelsKeepTheirNewestSamplesWhateverTheScreen)
{
    // no trend element shows either channel
    ChannelLayout every10{PanelWord(30), 10, 100};
    // Register, ticks between samples, and capacity: one sample every 3 ticks, the newest 4 kept.
    ChannelLayout every3{PanelWord(30), 3, 4};
    Panel panel(OneScreen({}, {every10, every3}), 8, 8);
    // Channel 0 samples 100 times, up to tick 1000, and is exactly full. Channel 1 samples 335
    // times and keeps the values of ticks 1005, 1002, 999 and 996.
    RunTicks(panel, 1005, 30, [](int a_Tick) { return a_Tick; });
    const CRtTrendGroup* group = panel.runtime->TrendSampler().Group(0);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Count(), 100u);
    EXPECT_EQ(group->Held(), 100u);
    EXPECT_EQ(Sample(panel, 0, 0), 1000);  // sampled at ticks 10, 20, ...
    EXPECT_EQ(Sample(panel, 0, 99), 10);
    uint8_t bytes[2] = {};
    // 100 samples are held, so 99 is the oldest and 100 is refused.
    EXPECT_FALSE(panel.runtime->TrendSampler().Sample(0, 100, bytes));
    EXPECT_EQ(Sample(panel, 1, 0), 1005);
    EXPECT_EQ(Sample(panel, 1, 3), 996);
    EXPECT_FALSE(panel.runtime->TrendSampler().Sample(1, 4, bytes));
    EXPECT_FALSE(panel.runtime->TrendSampler().Group(2));
}

// A 9 x 10 trend of 5 points over 0 to 90: x = 8 * j / 4, y = 9 - the
// value's place in 10 steps.
TEST(Trends, CurvesStartAtTheLeftAndScrollWithTheNewestOnTheLastColumn)
{
    // 45 of 90 is step 5 of 10, so y = 9 - 5 = 4; 90 is cut to step 9, so y = 0. With three of
    // five points held, the curve ends at x = 8 * 2 / 4 = 4.
    struct Case {
        const char* what;
        std::vector<int> values;  // sampled in this order
        std::string art;
    } const cases[] = {
        // (0, 9), (2, 4), (4, 0)
        {"three samples", {0, 45, 90},
         Art({"....#....", "...#.....", "...#.....", "..#......", "..#......", "..#......", ".#.......", ".#.......",
              "#........", "#........"})},
        // the five newest: 0, 0, 0, 0, 90
        {"scrolled past the capacity", {90, 90, 90, 0, 0, 0, 0, 90},
         Art({"........#", "........#", "........#", ".......#.", ".......#.", ".......#.", ".......#.", "......#..",
              "......#..", "#######.."})},
        {"above the maximum on the top row", {500, 500},
         Art({"###......", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
              ".........", "........."})},
    };
    for (const Case& c : cases) {
        // The channel samples on every tick and holds 5, as many as the trend has points, so each
        // older value drops out when a sixth arrives.
        Panel panel(OneScreen({Trend(0, 0, 9, 10, 0, 5, {Range(0, false, 0, 90, 0)})}, {{PanelWord(30), 1, 5}}),
                    9, 10);
        // One tick per value; ticks start at 1 and the list at 0.
        RunTicks(panel, int(c.values.size()), 30, [&](int a_Tick) { return c.values[size_t(a_Tick - 1)]; });
        panel.Steps(1);
        EXPECT_EQ(panel.Lcd(), c.art) << c.what << "\n" << panel.Lcd();
    }
}

// Records and channels no designer writes: nothing is kept or drawn that
// the image does not hold, and nothing outside the element is touched.
TEST(Trends, DamagedRecordsAreBounded)
{
    // Three samples are taken in every case. With 5 points on 4 columns they fall on x = 3 * j / 4
    // = 0, 0 and 1, hence two dots. With 65535 points the two samples held both round down to
    // column 0, hence one.
    struct Case {
        const char* what;
        ChannelLayout channel;
        uint16_t points;
        // The curve count written into the record; -1 is used where the count is not what is
        // damaged.
        int curves;
        // In samples, not bytes: a word sample takes 2 bytes, so the byte limit is halved.
        uint32_t capacity;  // kept, as the runtime bounds it
        std::string art;
    } const cases[] = {
        {"capacity 0 keeps nothing", {PanelWord(30), 1, 0}, 5, -1, 0, std::string(4, '.') + "\n"},
        {"capacity 0xFFFFFFFF is bounded", {PanelWord(30), 1, 0xFFFFFFFF}, 5, -1,
         CRtTrendGroup::kMaxHistoryBytes / 2, "##..\n"},
        {"one point draws one dot", {PanelWord(30), 1, 10}, 1, -1, 10, "#...\n"},
        {"65535 curves in a one-curve record", {PanelWord(30), 1, 10}, 5, 65535, 10, "##..\n"},
        {"points past the capacity", {PanelWord(30), 1, 2}, 65535, -1, 2, "#...\n"},
    };
    for (const Case& c : cases) {
        Panel panel(OneScreen({Trend(0, 0, 4, 1, 0, c.points, {Range(0, false, 0, 1, 0)}, c.curves)}, {c.channel}),
                    4, 1);
        RunTicks(panel, 3, 30, [](int) { return 0; });
        panel.Steps(1);
        // A group exists even with capacity 0; it just holds nothing.
        ASSERT_TRUE(panel.runtime->TrendSampler().Group(0)) << c.what;
        EXPECT_EQ(panel.runtime->TrendSampler().Group(0)->Capacity(), c.capacity) << c.what;
        EXPECT_EQ(panel.Lcd(), c.art) << c.what;
    }
}

TEST(Trends, SectionFourIsReadWithinItsLimits)
{
    ImageLayout layout = OneScreen({Trend(0, 0, 4, 1, 5, 5, {Range(0, false, 0, 1, 0)})},
                                   {{PanelWord(30)}, {PanelWord(31), 1, 1, true}});
    {
        Panel panel(layout, 4, 1);  // the trend's channel 5 does not exist
        panel.Steps(3);
        EXPECT_TRUE(panel.runtime->TrendSampler().Group(0));
        EXPECT_FALSE(panel.runtime->TrendSampler().Group(1));  // offset 0
        EXPECT_EQ(panel.Lcd(), "....\n");
    }
    // Changes only the count written into the section; the channels behind it stay the same two.
    layout.channelCount = 256;  // the panel takes no channel at all
    Panel many(layout, 4, 1);
    EXPECT_FALSE(many.runtime->TrendSampler().Group(0));
    // Four times this count is 0 in 32 bits, so a size check multiplied out that way would let it
    // through.
    layout.channelCount = 0x40000000;
    Panel huge(layout, 4, 1);
    EXPECT_FALSE(huge.runtime->TrendSampler().Group(0));
}

// 95 glyphs of 3 x 4: the space blank, "A" and "B" drawn, every other a block.
std::vector<Picture> AsciiGlyphs()
{
    // The glyphs stand for the characters 32 to 126, so a character's glyph is at its code less
    // 32: the space at 0, "~" at 94.
    std::vector<Picture> glyphs(95, Picture::FromArt({"###", "###", "###", "###"}));
    glyphs[0] = Picture::FromArt({"...", "...", "...", "..."});
    glyphs['A' - 32] = Picture::FromArt({".#.", "#.#", "###", "#.#"});
    glyphs['B' - 32] = Picture::FromArt({"##.", "###", "#.#", "##."});
    return glyphs;
}

TEST(AsciiStrings, ShowTheRegisterBytesAsCharacters)
{
    // 18 dots: room for six characters
    struct Case {
        // The low byte of a register comes first: 0x4241 reads "AB". Zero bytes show as spaces.
        // Inversion covers only the counted characters, 4 * 3 = 12 dots, and leaves the last 6
        // dots of the element clear. A count of 6 over two registers has 4 bytes to show and fills
        // up with spaces.
        const char* what;
        uint16_t first, second;  // the two registers' words
        uint16_t count;
        bool inverted;
        std::string art;
    } const cases[] = {
        {"AB then zeros", 0x4241, 0, 4, false,
         Art({".#.##.............", "#.####............", "####.#............", "#.###............."})},
        {"inverted", 0x4241, 0, 4, true, Art({"#.#..#######......", ".#....######......", "....#.######......", ".#...#######......"})},
        {"127 and control bytes are spaces, ~ is a glyph", 0x7F1F, 0x7E41, 4, false,
         Art({".......#.###......", "......#.####......", "......######......", "......#.####......"})},
        {"characters past the registers", 0x4241, 0x4241, 6, false,
         Art({".#.##..#.##.......", "#.#####.####......", "####.#####.#......", "#.###.#.###......."})},
    };
    for (const Case& c : cases) {
        // The element spans two registers, 40 and 41, whatever count the case asks for.
        Panel panel(OneScreen({Ascii(0, 0, 18, 4, PanelWord(40, 2), c.count, AsciiGlyphs(), c.inverted)}), 18, 4);
        panel.runtime->Registers().SetWord(40, int16_t(c.first));
        panel.runtime->Registers().SetWord(41, int16_t(c.second));
        panel.Steps(2);
        EXPECT_EQ(panel.Lcd(), c.art) << c.what << "\n" << panel.Lcd();
    }
}

TEST(AsciiStrings, CountsBeyondTheBufferShowSpaces)
{
    // The result holds each code less 31, one more than the glyph's index: "A" is 65 - 31 = 34, a
    // space 1 and "~" 95. Codes outside 32 to 126 become spaces, and so does each position past
    // the 6 bytes given.
    const uint8_t bytes[] = {'A', 'B', 127, 31, 128, '~'};
    EXPECT_EQ(CRtAsciiElement::MapAsciiChars(bytes, 6, 8), std::string({34, 35, 1, 1, 1, 95, 1, 1}));
    EXPECT_EQ(CRtAsciiElement::MapAsciiChars(bytes, 6, 2), std::string({34, 35}));
    // The count is cut to 256 characters.
    EXPECT_EQ(CRtAsciiElement::MapAsciiChars(bytes, 6, 65535).size(), 256u);

    // 40 registers (80 bytes) are more than the buffer: none of them is shown
    Panel panel(OneScreen({Ascii(0, 0, 12, 4, PanelWord(40, 40), 65535, AsciiGlyphs())}), 12, 4);
    // Register 40 holds "AB", so the blank LCD below shows that the bytes were held back and not
    // merely zero.
    panel.runtime->Registers().SetWord(40, 0x4241);
    panel.Steps(2);
    EXPECT_EQ(panel.Lcd(), Art({"............", "............", "............", "............"}));
}

} // namespace
