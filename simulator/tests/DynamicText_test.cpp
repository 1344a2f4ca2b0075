// Dynamic texts on the LCD: the state by the register's low 16 bits, the
// alignment in the element and inverted texts.
#include "Panel.h"

#include <gtest/gtest.h>

namespace {

using namespace fixture;

const Picture kGlyphA = Picture::FromArt({".#.", "#.#", "###", "#.#"});
const Picture kGlyphB = Picture::FromArt({"##.", "###", "#.#", "##."});

ImageLayout OneScreen(std::vector<ElementLayout> a_Elements)
{
    ImageLayout layout;
    FrameLayout f;
    f.elements = std::move(a_Elements);
    layout.frames = {f};
    return layout;
}

TEST(DynamicText, StateFollowsTheLowSixteenBitsOfTheRegister)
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

TEST(DynamicText, AlignmentAndInversionInTheElement)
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

TEST(DynamicText, TextWiderThanTheElement)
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

TEST(DynamicText, DamagedTablesAreReadWithinTheImage)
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

} // namespace
