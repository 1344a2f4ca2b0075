// The 1-bit canvas primitives, row copies, region copies and system text.
#include "ImageWriter.h"
#include "RtCanvas.h"
#include "RtSystemFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the whole canvas as text, '#' for ink and '.' for blank with a newline after each row, so
// a failed comparison prints the picture.
std::string Art(const CRtCanvas& a_Canvas) { return fixture::CanvasArt(a_Canvas.Bits(), a_Canvas.Width(), a_Canvas.Height()); }

// Reads one row dot by dot through GetPixel and adds no newline, so tests can cut out columns with
// substr.
std::string Row(const CRtCanvas& a_Canvas, int a_Y)
{
    std::string row;
    for (int x = 0; x < a_Canvas.Width(); ++x)
        row += a_Canvas.GetPixel(x, a_Y) ? '#' : '.';
    return row;
}

// A span of n dots starting at x, and the row it must leave on a blank 12-dot canvas.
struct SpanCase {
    int x, n;
    const char* row;
};

TEST(RtCanvas, FillSpanClipsToTheCanvas)
{
    const SpanCase cases[] = {
        {5, 10, ".....#######"}, // cut at the right edge
        {0, 12, "############"},
        {7, 2, ".......##..."},  // across a byte boundary
        {-1, 4, "............"}, // a start outside draws nothing
        {12, 1, "............"},
        {3, 0, "............"},
    };
    for (const SpanCase& c : cases) {
        CRtCanvas canvas(12, 1);
        canvas.Clear();
        canvas.FillSpan(c.x, 0, true, c.n);
        EXPECT_EQ(Row(canvas, 0), c.row) << "x " << c.x << " n " << c.n;
    }
    // The three calls build on each other: all 12 dots set, then 2 to 4 inverted to blank, then 9
    // and 10 cleared, which leaves 5 to 8 and 11 set.
    CRtCanvas canvas(12, 1);
    canvas.Clear();
    canvas.FillSpan(0, 0, true, 12);
    canvas.InvertSpan(2, 0, 3);
    canvas.FillSpan(9, 0, false, 2);
    EXPECT_EQ(Row(canvas, 0), "##...####..#");
}

TEST(RtCanvas, PutRowLeavesTheRestOfItsBytes)
{
    CRtCanvas canvas(16, 1);
    canvas.Clear();
    // The row starts full so that a dot wrongly cleared beside the two written ones, 3 and 4,
    // would show.
    canvas.FillSpan(0, 0, true, 16);
    const uint8_t zeros[2] = {0, 0};
    canvas.PutRow(zeros, 3, 0, 2);
    EXPECT_EQ(Row(canvas, 0), "###..###########");
    // Bit 0 is the leftmost dot, so the first byte reads "##..##.#" from left to right; the ninth
    // dot comes from bit 0 of the second byte.
    const uint8_t bits[2] = {0b10110011, 0b1};
    canvas.Clear();
    canvas.PutRow(bits, 5, 0, 9); // spans two bytes
    EXPECT_EQ(Row(canvas, 0), ".....##..##.##..");
}

TEST(RtCanvas, GetRowAlignsToTheFirstDot)
{
    CRtCanvas canvas(20, 1);
    canvas.Clear();
    for (int x : {3, 4, 10, 12, 19})
        canvas.SetPixel(x, 0, true);
    // Starting from 0xFF shows that GetRow also clears the blank dots and the unused high bits of
    // the last byte.
    uint8_t row[3] = {0xFF, 0xFF, 0xFF};
    // Dots 3 to 12 move down by 3: 3, 4 and 10 become bits 0, 1 and 7, and 12 becomes bit 1 of the
    // second byte.
    canvas.GetRow(row, 3, 0, 10);
    EXPECT_EQ(row[0], 0b10000011);
    EXPECT_EQ(row[1], 0b10);
    canvas.GetRow(row, 12, 0, 20); // past the edge reads as blank
    EXPECT_EQ(row[0], 0b10000001);
    EXPECT_EQ(row[1], 0);
}

TEST(RtCanvas, FramesAndLines)
{
    CRtCanvas canvas(8, 6);
    canvas.Clear();
    // The right and bottom edges are inclusive: this frame covers columns 1 to 6 and rows 1 to 4.
    canvas.DrawFrame({1, 1, 6, 4}, true, 1);
    canvas.DrawFrame({3, 3, 3, 3}, true, 0x11); // only the low 4 bits count
    EXPECT_EQ(Art(canvas), "........\n"
                           ".######.\n"
                           ".#....#.\n"
                           ".#.#..#.\n"
                           ".######.\n"
                           "........\n");
    canvas.Clear();
    // A thickness of 0 fills the rectangle instead of outlining it.
    canvas.DrawFrame({2, 1, 5, 3}, true, 0);
    canvas.DrawFrame({6, 5, 6, 5}, true, 1);
    EXPECT_EQ(Art(canvas), "........\n"
                           "..####..\n"
                           "..####..\n"
                           "..####..\n"
                           "........\n"
                           "......#.\n");

    struct LineCase {
        RtPoint from, to;
        const char* art;
    };
    // Both end points are drawn, and swapping them gives the same dots. The last line starts and
    // ends outside the 6-dot canvas, and only its inside part appears.
    const LineCase lines[] = {
        {{0, 0}, {5, 2}, "##....\n..##..\n....##\n"},
        {{5, 2}, {0, 0}, "##....\n..##..\n....##\n"},
        {{1, 0}, {2, 2}, ".#....\n.#....\n..#...\n"},
        {{4, 2}, {4, 0}, "....#.\n....#.\n....#.\n"},
        {{6, 1}, {-2, 1}, "......\n######\n......\n"},
    };
    for (const LineCase& l : lines) {
        CRtCanvas c(6, 3);
        c.Clear();
        c.DrawLine(l.from, l.to, true);
        EXPECT_EQ(Art(c), l.art) << l.from.x << "," << l.from.y << " -> " << l.to.x << "," << l.to.y;
    }
}

TEST(RtCanvas, DrawBitsReplacesAndInverts)
{
    const fixture::Picture p = fixture::Picture::FromArt({"#.#", ".#."});
    CRtCanvas canvas(6, 3);
    canvas.Clear();
    // The full top row shows that blank dots in the picture erase ink: dot 2 goes out under "#.#"
    // placed at x 1.
    canvas.FillSpan(0, 0, true, 6);
    canvas.DrawBits(RtRect::FromSize(1, 0, 3, 2), p.rows.data(), false);
    canvas.DrawBits(RtRect::FromSize(3, 2, 3, 2), p.rows.data(), true); // bottom row cut off
    EXPECT_EQ(Art(canvas), "##.###\n"
                           "..#...\n"
                           "....#.\n");
}

TEST(RtCanvas, CopyRegionModesAndResults)
{
    CRtCanvas source(8, 2);
    source.Clear();
    source.FillSpan(0, 0, true, 3);
    source.SetPixel(4, 1, true);

    struct CopyCase {
        RtPoint from, to;
        int w, h, mode, result;
        const char* art;
    };
    // The source rows are "###....." and "....#...". With the target at x -2, copying starts at
    // source dot 2, so the dot at 4 lands at 2. The result is 0 after a copy and 1 when there is
    // nothing to copy, which leaves the destination as it was.
    const CopyCase cases[] = {
        // Replacing rows also clears the destination's ink.
        {{0, 0}, {2, 0}, 5, 2, 0, 0, "#.###..#\n#.....#.\n"},
        // OR mode only adds ink.
        {{0, 0}, {2, 0}, 5, 2, 1, 0, "#.####.#\n#.....#.\n"},
        // A negative destination moves the source start.
        {{0, 0}, {-2, 0}, 5, 2, 0, 0, "#....#.#\n..#.....\n"},
        {{0, 0}, {9, 0}, 2, 2, 0, 1, "#....#.#\n#.......\n"},
        {{0, 0}, {0, 0}, 0, 2, 0, 1, "#....#.#\n#.......\n"},
    };
    for (const CopyCase& c : cases) {
        CRtCanvas dest(8, 2);
        dest.Clear();
        dest.SetPixel(0, 0, true);
        dest.SetPixel(5, 0, true);
        dest.SetPixel(7, 0, true);
        dest.SetPixel(0, 1, true);
        EXPECT_EQ(CRtCanvas::CopyRegion(source, dest, c.from, c.to, c.w, c.h, c.mode), c.result);
        EXPECT_EQ(Art(dest), c.art) << "to " << c.to.x << " mode " << c.mode;
    }
}

TEST(RtCanvas, RectsAreClippedToTheCanvas)
{
    CRtCanvas canvas(4, 3);
    canvas.Clear();
    // Only columns 0 and 1 of rows 1 and 2 lie on the canvas; the clear then removes the single
    // dot at (1, 2).
    canvas.InvertRect({-5, 1, 1, 9});
    canvas.ClearRect({1, 2, 1, 2});
    EXPECT_EQ(Art(canvas), "....\n##..\n#...\n");
}

TEST(RtCanvas, SystemTextCellsAndMessageGlyphs)
{
    CRtCanvas canvas(30, 12);
    canvas.Clear();
    canvas.DrawSystemText("I|", RtRect::FromSize(0, 4, 30, 8), false);
    // Two 6-dot cells: "I" and "|", each in the top seven rows of its cell.
    EXPECT_EQ(Row(canvas, 4).substr(0, 12), ".###....#...");
    EXPECT_EQ(Row(canvas, 6).substr(0, 12), "..#.....#...");
    EXPECT_EQ(Row(canvas, 11).substr(0, 12), "............");

    // A GBK message character takes 12 dots and sits 4 dots higher; an
    // unknown double-byte character is skipped without moving the cell.
    canvas.Clear();
    const char text[] = {'\xB0', '\xA1', '\xB3', '\xAC', 'I', 0};
    canvas.DrawSystemText(text, RtRect::FromSize(0, 4, 30, 8), false);
    const uint8_t* glyph = MessageGlyph(0xB3, 0xAC);
    // The loop below reads through this pointer, so a missing glyph has to end the test here.
    ASSERT_NE(glyph, nullptr);
    // A glyph row takes two bytes with bit 0 leftmost, so dots 8 to 11 come from the second byte.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(canvas.GetPixel(x, y), (glyph[2 * y + x / 8] >> (x % 8)) & 1) << x << "," << y;
    EXPECT_EQ(Row(canvas, 4).substr(12, 6), ".###..");
    EXPECT_EQ(MessageGlyph(0xAC, 0xCA), nullptr); // only whole characters match

    // The cell stops once it leaves the rectangle.
    canvas.Clear();
    // The cells start at 0, 6 and 12. The second starts inside the 8-dot rectangle and is drawn
    // whole, past its edge; the third would start outside, so drawing ends.
    canvas.DrawSystemText("IIII", RtRect::FromSize(0, 4, 8, 8), false);
    EXPECT_EQ(Row(canvas, 4).substr(0, 18), ".###...###........");
}

} // namespace
