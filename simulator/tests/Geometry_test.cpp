// Rectangles and the window manager's dirty-rectangle arithmetic.
#include "RtGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<RtRect> List(const RtRect* a_Rects, int a_Count) { return {a_Rects, a_Rects + a_Count}; }

TEST(RtRect, SizeIntersectionAndUnion)
{
    const RtRect r = RtRect::FromSize(10, 2, 20, 8);
    EXPECT_EQ(r, (RtRect{10, 2, 29, 9}));
    EXPECT_EQ(r.Area(), 160);
    EXPECT_FALSE(RtRect::Empty().IsValid());
    EXPECT_FALSE(r.Intersect(RtRect::FromSize(30, 0, 5, 5)).IsValid());
    EXPECT_EQ(r.Union(RtRect::Empty()), r);
    EXPECT_EQ(r.Union(RtRect::FromSize(0, 0, 1, 1)), (RtRect{0, 0, 29, 9}));
    EXPECT_TRUE(r.Contains(RtPoint{29, 9}));
    EXPECT_FALSE(r.Contains(RtPoint{29, 9}, true));
    EXPECT_EQ(r.MoveRightTo(9), (RtRect{-10, 2, 9, 9}));
}

TEST(DirtyRects, SubtractGivesThePartsOutside)
{
    RtRect parts[4];
    const RtRect a{10, 10, 19, 19};
    EXPECT_EQ(SubtractRect(a, {12, 12, 15, 15}, parts), -1);
    // b sticks out on every side: above, left, right and below in that order.
    ASSERT_EQ(SubtractRect(a, {5, 5, 24, 24}, parts), 4);
    EXPECT_EQ(List(parts, 4), (std::vector<RtRect>{{5, 5, 24, 9}, {5, 10, 9, 19}, {20, 10, 24, 19}, {5, 20, 24, 24}}));
}

TEST(DirtyRects, AddingKeepsEntriesApart)
{
    RtRect list[8];
    int count = AddDirtyRect(list, 0, 8, {0, 0, 9, 9});
    // Inside an entry: nothing is added.
    count = AddDirtyRect(list, count, 8, {2, 2, 5, 5});
    EXPECT_EQ(count, 1);
    // Over the entry's right half: only the part to its right is added.
    count = AddDirtyRect(list, count, 8, {5, 0, 14, 9});
    EXPECT_EQ(List(list, count), (std::vector<RtRect>{{0, 0, 9, 9}, {10, 0, 14, 9}}));
    // Full lists stay at the limit.
    EXPECT_EQ(AddDirtyRect(list, 8, 8, {50, 50, 51, 51}), 8);
}

TEST(DirtyRects, MergeJoinsOnlyExactUnions)
{
    RtRect sideBySide[] = {{0, 0, 9, 7}, {10, 0, 19, 7}, {40, 40, 41, 41}};
    ASSERT_EQ(MergeDirtyRects(sideBySide, 3), 2);
    EXPECT_EQ(sideBySide[0], (RtRect{0, 0, 19, 7}));
    EXPECT_EQ(sideBySide[1], (RtRect{40, 40, 41, 41}));

    RtRect overlapping[] = {{0, 0, 9, 9}, {5, 0, 14, 9}};
    EXPECT_EQ(MergeDirtyRects(overlapping, 2), 2);

    // Chains merge over several passes.
    RtRect chain[] = {{0, 0, 3, 3}, {0, 8, 3, 11}, {0, 4, 3, 7}};
    ASSERT_EQ(MergeDirtyRects(chain, 3), 1);
    EXPECT_EQ(chain[0], (RtRect{0, 0, 3, 11}));
}

} // namespace
