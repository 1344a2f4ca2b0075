/*
 * Checks the rectangle helpers with small integer cases: containment, alignment to a reference,
 * access to a side by index, distance between centres, and the drawn outline. The helpers are free
 * functions that share no state here, so the tests can run in any order. Much of what they pin
 * down is rounding and the treatment of the right and bottom edges.
 */
#include "RectRoutines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

TEST(RectRoutines, InsideTestsTheTwoCornerDots)
{
    const CRect outer{0, 0, 10, 10};
    struct Case { CRect inner; bool inside; };
    // Shared edges count as inside, so a rectangle contains itself; reaching out by a single dot,
    // to 11 or to -1, is enough to be refused.
    const Case cases[] = {{{0, 0, 10, 10}, true}, {{2, 2, 5, 5}, true},  {{0, 0, 11, 10}, false},
                          {{-1, 0, 5, 5}, false}, {{9, 9, 10, 10}, true}, {{10, 0, 11, 5}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsRectInside(c.inner, outer), c.inside) << c.inner.left << "," << c.inner.right;
}

TEST(RectRoutines, AlignMovesWithoutResizing)
{
    const CRect reference{10, 20, 30, 60};
    // Modes 0 to 2 move horizontally to the left edge, centre or right edge, and 3 to 5 do the
    // same vertically; other modes leave the rectangle alone.
    struct Case { int mode; CRect expected; };
    // A 5 x 7 rectangle at (0, 0); odd differences round toward zero.
    const Case cases[] = {
        {0, {10, 0, 15, 7}},  {1, {17, 0, 22, 7}}, {2, {25, 0, 30, 7}}, {3, {0, 20, 5, 27}},
        {4, {0, 36, 5, 43}},  {5, {0, 53, 5, 60}}, {6, {0, 0, 5, 7}},   {-1, {0, 0, 5, 7}},
    };
    for (const Case& c : cases) {
        CRect rect{0, 0, 5, 7};
        AlignRect(rect, reference, c.mode);
        EXPECT_EQ(rect, c.expected) << c.mode;
    }
    // Centring toward zero from the other side.
    CRect right{40, 0, 45, 7};
    AlignRect(right, reference, 1);
    // The left edge is 10 + (20 - 5) / 2 = 10 + 7 = 17, as in the table: the starting position
    // does not enter the result.
    EXPECT_EQ(right, (CRect{17, 0, 22, 7}));
}

TEST(RectRoutines, SidesAndUnknownIndexes)
{
    const CRect rect{3, 4, 13, 24};
    // Indexes 0 to 5 stand for left, right, top, bottom, width and height: 13 - 3 = 10 and 24 - 4
    // = 20.
    const int expected[] = {3, 13, 4, 24, 10, 20};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GetRectSide(rect, i), expected[i]) << i;
    // An index outside 0 to 5 is handed back unchanged.
    EXPECT_EQ(GetRectSide(rect, 7), 7);
    EXPECT_EQ(GetRectSide(rect, -2), -2);
}

TEST(RectRoutines, CenterOffsetByMode)
{
    const CRect a{0, 0, 5, 5};     // centre (2, 2)
    // -7 / 2 is cut to -3, not floored to -4, so the horizontal offset is -3 - 2 = -5; the
    // vertical one is 15 - 2 = 13.
    const CRect b{-7, 10, 0, 21};  // centre (-3, 15)
    EXPECT_EQ(GetCenterOffset(a, b, 0), QPoint(-5, 0));
    EXPECT_EQ(GetCenterOffset(a, b, 1), QPoint(0, 13));
    EXPECT_EQ(GetCenterOffset(a, b, 2), QPoint(-5, 13));
}

TEST(RectRoutines, OutlineRunsThroughTheFourCorners)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        DrawRectOutline(painter, CRect{1, 2, 5, 6});
    }
    int ink = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool onEdge = ((x == 1 || x == 5) && y >= 2 && y <= 6) || ((y == 2 || y == 6) && x >= 1 && x <= 5);
            const bool black = image.pixel(x, y) == qRgb(0, 0, 0);
            EXPECT_EQ(black, onEdge) << x << "," << y;
            ink += black;
        }
    // The right and bottom coordinates are drawn too: a 5 x 5 square less its 3 x 3 inside is 16
    // dots.
    EXPECT_EQ(ink, 16);
}
