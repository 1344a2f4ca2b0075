// Lamps, static and dynamic texts and pictures on the LCD, and the element
// base they share.
#include "Panel.h"
#include "RtLamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace fixture;

const Picture kOff = Picture::FromArt({"####", "#..#", "#..#", "####"});
const Picture kOn = Picture::FromArt({"####", "####", "####", "####"});
const Picture kGlyphA = Picture::FromArt({".#.", "#.#", "###", "#.#"});
const Picture kGlyphB = Picture::FromArt({"##.", "###", "#.#", "##."});

ImageLayout OneScreen(std::vector<ElementLayout> a_Elements, uint32_t a_Flags = 1)
{
    ImageLayout layout;
    FrameLayout f;
    f.elements = std::move(a_Elements);
    layout.frames = {f};
    layout.system.flags = a_Flags;
    return layout;
}

std::string Golden(const std::string& a_Name)
{
    const auto path = std::filesystem::path(KM_TEST_SOURCE_DIR) / "golden" / a_Name;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Elements, LampTextAndPictureScreenMatchesTheGolden)
{
    const Picture picture = Picture::FromArt({
        "..####..",
        ".#....#.",
        "#.#..#.#",
        "#......#",
        "#.#..#.#",
        "#..##..#",
        ".#....#.",
        "..####..",
    });
    Panel panel(OneScreen({Lamp(1, 1, PanelBit(20, 0), kOff, kOn), Lamp(7, 1, PanelBit(20, 1), kOff, kOn),
                           StaticText(14, 1, {kGlyphA, kGlyphB, kGlyphA}),
                           StaticText(14, 8, {kGlyphB, kGlyphA}, true), PictureElement(36, 4, picture)}),
                32 + 16, 16);
    panel.runtime->Registers().SetWord(20, 2); // the second lamp lit
    panel.Steps(2);
    EXPECT_EQ(panel.Lcd(), Golden("lamp_text_picture.txt"));
}

TEST(Elements, LampFollowsItsBitAndNegativeLogic)
{
    struct Case {
        uint8_t flags;
        int16_t word;
        const char* art;
    };
    const Case cases[] = {
        {0, 0, "####\n#..#\n"},
        {0, 1, "####\n####\n"},
        {CRtLamp::kFlagNegative, 0, "####\n####\n"},
        {CRtLamp::kFlagNegative, 1, "####\n#..#\n"},
    };
    for (const Case& c : cases) {
        Panel panel(OneScreen({Lamp(0, 0, PanelBit(5, 3), kOff, kOn, c.flags)}), 4, 2);
        panel.runtime->Registers().SetWord(5, int16_t(c.word << 3));
        panel.runtime->Step();
        EXPECT_EQ(panel.Lcd(), c.art) << "flags " << int(c.flags) << " bit " << c.word;
    }
}

TEST(Elements, FlashingLampTogglesEveryPeriodWhileInItsFlashState)
{
    Panel panel(OneScreen({Lamp(0, 0, PanelBit(5, 0), kOff, kOn,
                                CRtLamp::kFlagFlash | CRtLamp::kFlagFlashWhileOne, 5)}),
                4, 1);
    panel.runtime->Registers().SetWord(5, 1);
    panel.runtime->AdvanceTicks(5);
    panel.runtime->Step(); // the lamp's period starts at tick 0: it flashes off now
    std::string seen;
    for (int tick = 0; tick < 20; ++tick) {
        seen += panel.Lcd()[0];
        panel.runtime->AdvanceTicks();
        panel.runtime->Step();
    }
    EXPECT_EQ(seen, ".....#####.....#####");

    // Out of the flashing state the lamp shows its OFF picture and stays.
    panel.runtime->Registers().SetWord(5, 0);
    for (int tick = 0; tick < 12; ++tick) {
        panel.runtime->AdvanceTicks();
        panel.runtime->Step();
        EXPECT_EQ(panel.Lcd(), "####\n") << "tick " << tick;
    }
}

TEST(Elements, StateIndexAndListsOfTheBase)
{
    // A word variable selects the bitmap; a state beyond the list draws
    // nothing.
    ElementLayout lamp = Lamp(0, 0, PanelWord(30), kOff, kOn);
    Panel panel(OneScreen({lamp}), 4, 1);
    panel.runtime->Registers().SetWord(30, 1);
    panel.runtime->Step();
    EXPECT_EQ(panel.Lcd(), "####\n");
    panel.runtime->Registers().SetWord(30, 5);
    panel.runtime->Step();
    EXPECT_EQ(panel.Lcd(), "....\n");

    // Without addresses the state is 0 and the element always valid; a
    // record with only a text list draws only its text.
    Panel text(OneScreen({StaticText(1, 0, {kGlyphA})}), 5, 4);
    EXPECT_EQ(text.Lcd(), "..#..\n.#.#.\n.###.\n.#.#.\n");
}

TEST(Elements, DynamicTextStateFollowsTheLowSixteenBitsOfTheRegister)
{
    // a double word at LW 30: values 10, 20, 30 and 0xFFFF show "A", "B", "BA"
    // and "AA"
    Panel panel(OneScreen({DynamicText(0, 0, 6, PanelWord(30, 2), {10, 20, 30, 0xFFFF},
                                       {{kGlyphA}, {kGlyphB}, {kGlyphB, kGlyphA}, {kGlyphA, kGlyphA}})}),
                6, 4);
    struct Case {
        int16_t low, high;
        const char* art;
    };
    const Case cases[] = {
        {20, 0, "##....\n###...\n#.#...\n##....\n"},
        {10, 0, ".#....\n#.#...\n###...\n#.#...\n"},
        {25, 0, "......\n......\n......\n......\n"},  // no state of that value
        {30, 0, "##..#.\n####.#\n#.####\n##.#.#\n"},
        {20, 1, "##....\n###...\n#.#...\n##....\n"},  // 0x10014: the high word does not count
        {30, -1, "##..#.\n####.#\n#.####\n##.#.#\n"},
        {-1, 0, ".#..#.\n#.##.#\n######\n#.##.#\n"},
        {0, 0, "......\n......\n......\n......\n"},
    };
    for (const Case& c : cases) {
        panel.runtime->Registers().SetWord(30, c.low);
        panel.runtime->Registers().SetWord(31, c.high);
        panel.runtime->Step();
        EXPECT_EQ(panel.Lcd(), c.art) << c.low << " " << c.high;
    }
}

TEST(Elements, DynamicTextAlignmentAndInversionInTheElement)
{
    // "AB" (6 dots) in a 9-dot element at x 1 of an 11-dot LCD
    struct Case {
        uint8_t flags;
        const char* art;
    };
    const Case cases[] = {
        {0x00, "..#.##.....\n.#.####....\n.####.#....\n.#.###.....\n"},  // left
        {0x20, "...#.##....\n..#.####...\n..####.#...\n..#.###....\n"},  // centre: (9 - 6) / 2
        {0x40, ".....#.##..\n....#.####.\n....####.#.\n....#.###..\n"},  // right
        {0x60, "..#.##.....\n.#.####....\n.####.#....\n.#.###.....\n"},  // no such alignment: left
        {0x10, ".#.#..#....\n..#........\n.....#.....\n..#...#....\n"},  // inverted glyphs
        {0x50, "....#.#..#.\n.....#.....\n........#..\n.....#...#.\n"},  // inverted, right
    };
    for (const Case& c : cases) {
        Panel panel(OneScreen({DynamicText(1, 0, 9, PanelWord(5), {0}, {{kGlyphA, kGlyphB}}, c.flags)}), 11, 4);
        panel.runtime->Step();
        EXPECT_EQ(panel.Lcd(), c.art) << "flags " << int(c.flags);
    }
}

TEST(Elements, DynamicTextWiderThanTheElement)
{
    // "ABA" (9 dots) in a 4-dot element at x 2: a glyph that would start left
    // of the element is not drawn, one that reaches past its right edge is cut
    struct Case {
        uint8_t flags;
        const char* art;
    };
    const Case cases[] = {
        {0x00, "...#.#....\n..#.##....\n..####....\n..#.##....\n"},  // A, then B's first column
        {0x20, "...##.....\n...###....\n...#.#....\n...##.....\n"},  // at -2: only B, at 1
        {0x40, "....#.....\n...#.#....\n...###....\n...#.#....\n"},  // at -5: only the last A, at 1
    };
    for (const Case& c : cases) {
        Panel panel(OneScreen({DynamicText(2, 0, 4, PanelWord(5), {0}, {{kGlyphA, kGlyphB, kGlyphA}}, c.flags)}),
                    10, 4);
        panel.runtime->Step();
        EXPECT_EQ(panel.Lcd(), c.art) << "flags " << int(c.flags);
    }
}

TEST(Elements, DynamicTextTablesAreReadWithinTheImage)
{
    // Fewer texts than values: a state without a text draws nothing. A
    // value table that claims more entries than the image holds is read as
    // far as the image goes.
    ElementLayout shortList = DynamicText(0, 0, 3, PanelWord(5), {0, 1}, {{kGlyphA}});
    ElementLayout runaway = DynamicText(3, 0, 3, PanelWord(6), {0}, {{kGlyphB}});
    runaway.tail[4] = 0xFF;  // 65535 values claimed
    runaway.tail[5] = 0xFF;
    Panel panel(OneScreen({shortList, runaway}), 6, 4);
    panel.runtime->Registers().SetWord(5, 1);
    panel.runtime->Step();
    EXPECT_EQ(panel.Lcd(), "...##.\n...###\n...#.#\n...##.\n");
}

TEST(Elements, AnElementWithoutAValueIsNotPainted)
{
    // A PLC address with no port behind it never gets a value.
    Panel panel(OneScreen({Lamp(0, 0, PlcAddress(0, 1, 0x10, 0, 4, 1), kOff, kOn),
                           PictureElement(4, 0, kOn)}),
                8, 1);
    panel.Steps(3);
    EXPECT_EQ(panel.Lcd(), "....####\n");
}

TEST(Elements, FocusMarkFollowsTheFocusStyle)
{
    struct Case {
        uint32_t style;
        const char* art;
    };
    const Case cases[] = {
        {0, "#.#\n.#.\n...\n.#.\n"}, // inverted
        {1, "###\n#.#\n###\n###\n"}, // a 1-dot frame
        {2, ".#.\n#.#\n###\n#.#\n"},
        {3, ".#.\n#.#\n###\n#.#\n"},
    };
    for (const Case& c : cases) {
        ElementLayout text = StaticText(0, 0, {kGlyphA});
        text.focus = 0;
        Panel panel(OneScreen({text}, 1 | c.style << 4), 3, 4);
        panel.Tap(5); // focus one step forward
        EXPECT_EQ(panel.Lcd(), c.art) << "style " << c.style;
    }
}

TEST(Elements, BlinkingFocusFrameFollowsTheWindowManagersPhase)
{
    ElementLayout text = StaticText(0, 0, {kGlyphA});
    text.focus = 0;
    const Picture hollow = Picture::FromArt({"....", ".##.", ".##.", "...."});
    ElementLayout lamp = Lamp(4, 0, PanelBit(1, 0), hollow, kOn);
    lamp.focus = 1;
    Panel panel(OneScreen({text, lamp}, 1 | 1 << 4), 8, 4);
    panel.Tap(5);
    panel.Tap(5); // the lamp (a cached element) holds the focus
    std::string phases;
    for (int tick = 0; tick < 13; ++tick) {
        panel.runtime->AdvanceTicks();
        panel.runtime->Step();
        phases += panel.Lcd()[4] == '#' ? 'F' : '-'; // the frame's dot at (4, 0)
    }
    EXPECT_EQ(phases, "FFFFF------FF");
    panel.Tap(6); // focus none: the frame goes
    EXPECT_EQ(panel.Lcd()[4], '.');
}

TEST(Elements, KindsTheRuntimeDoesNotRunAreSkipped)
{
    std::vector<ElementLayout> elements;
    for (uint8_t type : {5, 6, 8, 9, 11, 15}) {
        ElementLayout e = PictureElement(0, 0, kOn);
        e.type = type;
        elements.push_back(e);
    }
    elements.push_back(PictureElement(4, 0, kOn));
    Panel panel(OneScreen(elements), 8, 1);
    panel.Steps(2);
    EXPECT_EQ(panel.Lcd(), "....####\n");
    EXPECT_EQ(panel.runtime->ElementCache().All().Count(), 0u);
}

} // namespace
