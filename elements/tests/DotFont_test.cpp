#include "CGlyphBitmap.h"
#include "DotFont.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

namespace {

std::vector<int> TableGlyph(int a_Index, char a_Char)
{
    const int height = DotFontHeight(a_Index);
    const unsigned char* glyph = DotFontTable(a_Index) + (a_Char - kDotFontFirstCode) * height;
    return std::vector<int>(glyph, glyph + height);
}

std::vector<int> Rows(const QByteArray& a_Rows)
{
    std::vector<int> out;
    for (char c : a_Rows)
        out.push_back(static_cast<unsigned char>(c));
    return out;
}

} // namespace

TEST(DotFont, SizesMapToTheThreeFonts)
{
    struct Case { int pixelSize, index, width, height; };
    for (const Case& c : {Case{8, 0, 6, 8}, Case{12, 1, 6, 12}, Case{16, 2, 8, 16}}) {
        SCOPED_TRACE(c.pixelSize);
        ASSERT_EQ(DotFontIndex(c.pixelSize), c.index);
        EXPECT_EQ(DotFontWidth(c.index), c.width);
        EXPECT_EQ(DotFontHeight(c.index), c.height);
    }
    for (int size : {0, 7, 9, 24, 32})
        EXPECT_EQ(DotFontIndex(size), -1) << size;
}

TEST(DotFont, TablesHoldTheQuotedGlyphs)
{
    EXPECT_EQ(TableGlyph(0, 'A'), (std::vector<int>{0x20, 0x50, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x00}));
    EXPECT_EQ(TableGlyph(2, 'g'), (std::vector<int>{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x76, 0xCC,
                                                    0xCC, 0xCC, 0xCC, 0xCC, 0x7C, 0x0C, 0xCC, 0x78}));
}

// Every printable glyph has ink, the space has none, and no glyph sets a
// column beyond its font's width (which would bleed into the next cell).
TEST(DotFont, GlyphsStayInsideTheirCells)
{
    for (int index = 0; index < kDotFontCount; ++index) {
        const unsigned widthMask = 0xFFu >> DotFontWidth(index);
        for (int code = 32; code <= 126; ++code) {
            SCOPED_TRACE(testing::Message() << "font " << index << " code " << code);
            int ink = 0;
            for (int row : TableGlyph(index, char(code))) {
                EXPECT_EQ(row & widthMask, 0);
                ink |= row;
            }
            EXPECT_EQ(ink != 0, code != ' ');
        }
    }
}

TEST(DotFont, GlyphFromDotFontReversesTheBitOrder)
{
    CGlyphBitmap glyph;
    ASSERT_TRUE(glyph.CreateFromDotFont(QChar('A'), 8));
    EXPECT_EQ(glyph.GetWidth(), 6);
    EXPECT_EQ(glyph.GetHeight(), 8);
    EXPECT_EQ(glyph.GetBytesPerRow(), 1);
    EXPECT_EQ(glyph.GetTotalBytes(), 8);
    EXPECT_EQ(Rows(glyph.GetRows()), (std::vector<int>{0x04, 0x0A, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x00}));

    ASSERT_TRUE(glyph.CreateFromDotFont(QChar('g'), 16));
    EXPECT_EQ(glyph.GetWidth(), 8);
    EXPECT_EQ(Rows(glyph.GetRows()).at(6), 0x6E);
}

TEST(DotFont, GlyphOutsideVisibleAsciiIsRefusedAndLeavesTheGlyph)
{
    CGlyphBitmap glyph;
    ASSERT_TRUE(glyph.CreateFromDotFont(QChar('A'), 8));
    const QByteArray before = glyph.GetRows();
    for (char16_t code : {char16_t(0), char16_t(31), char16_t(127), char16_t(0x4E2D)})
        EXPECT_FALSE(glyph.CreateFromDotFont(QChar(code), 16)) << int(code);
    EXPECT_FALSE(glyph.CreateFromDotFont(QChar('A'), 24));
    EXPECT_EQ(glyph.GetRows(), before);
    EXPECT_EQ(glyph.GetWidth(), 6);
}

TEST(DotFont, TextDrawsCellByCellClippedToTheRectangle)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // "I", an unprintable character, then "I": the middle cell stays empty,
        // and the rectangle (x 1..14) cuts the third cell after its second column.
        DrawDotFontText(painter, QRect(1, 1, 14, 8), QString::fromUtf16(u"I\x01I"), Qt::black, 0);
    }
    auto ink = [&](int x, int y) { return image.pixel(x, y) != QColor(Qt::white).rgb(); };
    // "I" of the 6 x 8 font: top bar columns 1..3, stem column 2.
    EXPECT_TRUE(ink(1 + 1, 1));
    EXPECT_TRUE(ink(1 + 2, 1 + 3));
    EXPECT_FALSE(ink(1 + 0, 1));
    for (int x = 7; x < 13; ++x)  // the empty middle cell
        for (int y = 0; y < 10; ++y)
            EXPECT_FALSE(ink(x, y)) << x << "," << y;
    EXPECT_TRUE(ink(14, 1));    // column 1 of the third cell's top bar
    EXPECT_FALSE(ink(15, 1));   // column 2, outside the rectangle
}
