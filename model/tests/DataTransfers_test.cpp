/*
 * Checks when two data transfers count as the same and how a list uses that to refuse duplicates.
 * Each case changes one member of a copied item, compares the pair in both directions and then
 * tries to add both to a list. FindEqual is also checked with an index to leave out, as needed
 * when an existing item is edited.
 */
#include "CDataTransList.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

CDataTransItem TimedWordCopy()
{
    CDataTransItem item;
    item.m_Timed = 1;
    item.m_SourceAddr.Init(CAddr::Word, 1);
    item.m_SourceAddr.m_WordAddr = 10;
    item.m_DestAddr.Init(CAddr::Word, 1);
    item.m_DestAddr.m_WordAddr = 20;
    return item;
}

TEST(DataTransfers, EqualityComparesRecordsAndSettings)
{
    struct Case {
        const char* what;
        std::function<void(CDataTransItem&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"unchanged", [](CDataTransItem&) {}, true},
        {"second name is not compiled", [](CDataTransItem& i) { i.m_SourceAddr.m_RegName2 = "X"; }, true},
        {"trigger bit on an untriggered copy", [](CDataTransItem& i) { i.m_TriggerAddr.m_Bit = 3; }, false},
        {"source register", [](CDataTransItem& i) { i.m_SourceAddr.m_WordAddr = 11; }, false},
        {"destination width", [](CDataTransItem& i) { i.m_DestAddr.m_Width = CAddr::DoubleWord; }, false},
        {"timed", [](CDataTransItem& i) { i.m_Timed = 0; }, false},
        {"trigger type", [](CDataTransItem& i) { i.m_TriggerType = 2; }, false},
        {"period", [](CDataTransItem& i) { i.m_Period = 11; }, false},
        {"valid frame", [](CDataTransItem& i) { i.m_ValidFrame = 3; }, false},
        {"executions", [](CDataTransItem& i) { i.m_Executions = 0; }, false},
        {"count", [](CDataTransItem& i) { i.m_Count = 2; }, false},
    };
    for (const Case& c : cases) {
        const CDataTransItem base = TimedWordCopy();
        CDataTransItem other = base;
        c.change(other);
        EXPECT_EQ(base.IsEqual(other), c.equal) << c.what;
        EXPECT_EQ(other.IsEqual(base), c.equal) << c.what;

        CDataTransList list;
        ASSERT_EQ(list.AddItem(base), 1);
        // AddItem returns 0 and leaves the list as it was when an equal item is already there;
        // otherwise it appends and returns 1.
        EXPECT_EQ(list.AddItem(other), c.equal ? 0 : 1) << c.what;
        EXPECT_EQ(list.m_Items.size(), c.equal ? 1 : 2) << c.what;
    }
}

TEST(DataTransfers, FindEqualSkipsTheItemBeingModified)
{
    CDataTransList list;
    CDataTransItem second = TimedWordCopy();
    // The period is what tells the two items apart; without it the second AddItem would be refused
    // and index 1 would not exist.
    second.m_Period = 20;
    list.AddItem(TimedWordCopy());
    list.AddItem(second);
    EXPECT_EQ(list.FindEqual(second, 1), -1);   // modified in place, unchanged
    EXPECT_EQ(list.FindEqual(second, 0), 1);    // the first made equal to the second
    EXPECT_EQ(list.FindEqual(second), 1);
    EXPECT_EQ(list.m_Items[1].m_Period, 20u);
}

} // namespace
