// The runtime's own containers and its tick counter.
#include "RtKeyedTable.h"
#include "RtList.h"
#include "RtRangeTree.h"
#include "RtTicks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Item {
    int value;
    CRtListNode node{this};
};

std::vector<int> Values(const CRtList& a_List)
{
    std::vector<int> values;
    for (CRtListNode* n = a_List.First(); n; n = a_List.Next(n))
        values.push_back(n->Owner<Item>()->value);
    return values;
}

TEST(RtList, KeepsOrderAndCountThroughAddsAndRemoves)
{
    Item a{1}, b{2}, c{3}, d{4};
    CRtList list;
    list.AddTail(&b.node);
    list.AddHead(&a.node);
    list.AddTail(&c.node);
    list.AddTail(&d.node);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.Nth(2)->Owner<Item>()->value, 3);
    EXPECT_EQ(list.Nth(4), nullptr);
    EXPECT_EQ(list.Prev(list.First()), nullptr);
    EXPECT_EQ(list.Next(list.Last()), nullptr);

    list.Remove(&b.node);
    EXPECT_EQ(list.TakeLast()->Owner<Item>()->value, 4);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.Count(), 2u);
    // A node already listed is not linked a second time.
    list.AddTail(&a.node);
    EXPECT_EQ(list.Count(), 2u);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(a.node.IsLinked());
}

struct Keyed : CRtKeyedObject {
    explicit Keyed(uint32_t a_Key) : key(a_Key) {}
    uint32_t Key() const override { return key; }
    uint32_t key;
};

TEST(RtKeyedTable, FindsByKeyAcrossSharedBuckets)
{
    CRtKeyedTable table(5);
    Keyed a(3), b(8), c(13); // one bucket for all three
    table.Add(&a);
    table.Add(&b);
    table.Add(&c);
    EXPECT_EQ(table.Find(8), &b);
    table.Remove(&b);
    EXPECT_EQ(table.Find(8), nullptr);
    EXPECT_EQ(table.Find(13), &c);
    EXPECT_EQ(table.All().Count(), 2u);
    table.Remove(&a);
    table.Remove(&c);
}

struct Range : CRtRangeNode {
    explicit Range(RangeKey a_Key) : key(a_Key) {}
    RangeKey NodeKey() const override { return key; }
    RangeKey key;
};

TEST(RtRangeTree, FindsTheRangeThatContainsAKey)
{
    CRtRangeTree tree;
    Range low({1, 0, 10}), high({1, 20, 5}), other({2, 0, 100});
    tree.Insert(&low);
    tree.Insert(&high);
    tree.Insert(&other);
    EXPECT_EQ(tree.Count(), 3u);
    EXPECT_EQ(tree.FindContaining({1, 3, 2}), &low);
    EXPECT_EQ(tree.FindContaining({1, 20, 5}), &high);
    EXPECT_EQ(tree.FindContaining({1, 12, 1}), nullptr);
    EXPECT_EQ(tree.FindContaining({1, 22, 5}), nullptr); // runs past the block
    EXPECT_EQ(tree.FindContaining({2, 50, 3}), &other);

    // A range inside one already held leaves the tree unchanged.
    Range inside({1, 2, 3});
    tree.Insert(&inside);
    EXPECT_EQ(tree.Count(), 3u);
    EXPECT_EQ(tree.FindContaining({1, 2, 3}), &low);
}

TEST(RtTicks, IntervalSlots)
{
    CRtTicks ticks;
    // A slot that never fired fires once the count reaches the interval.
    for (int i = 0; i < 3; ++i)
        ticks.Advance();
    EXPECT_FALSE(ticks.Elapsed(kSlotClock, 4));
    ticks.Advance();
    EXPECT_TRUE(ticks.Elapsed(kSlotClock, 4));
    EXPECT_FALSE(ticks.Elapsed(kSlotClock, 4));

    // Interval 0 always fires and restarts the slot at the current count.
    EXPECT_TRUE(ticks.Elapsed(kSlotScreenSaver, 0));
    EXPECT_TRUE(ticks.Elapsed(kSlotScreenSaver, 0));
    ticks.Advance();
    EXPECT_FALSE(ticks.Elapsed(kSlotScreenSaver, 2));
    ticks.Advance();
    EXPECT_TRUE(ticks.Elapsed(kSlotScreenSaver, 2));

    EXPECT_FALSE(ticks.Elapsed(kTickSlotCount, 0)); // no such slot
}

} // namespace
