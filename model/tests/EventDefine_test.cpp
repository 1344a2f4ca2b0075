/*
 * Checks which event definitions count as equal, since AddItem refuses an item equal to one
 * already held. PanelWordEvent builds the same baseline on every call, and each case applies one
 * change to a fresh copy. The result is checked through IsEqual and through the list, which must
 * agree.
 */
#include "CEventDefine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

CEventDefineItem PanelWordEvent()
{
    CEventDefineItem item;
    item.m_Addr.Init(CAddr::Word, 1);
    item.m_Addr.m_WordAddr = 10;
    // The parts combine to 1 + 4 + 0x20 = 0x25; the flags case below toggles 0x20 and leaves 0x05.
    item.m_Flags = 1 | (2 << 1) | 0x20;
    item.m_Value = 7;
    item.m_Range = 1;
    item.m_UpperLimit = 20;
    item.m_LowerLimit = 10;
    item.m_BuzzerSeconds = 3;
    item.m_Message = QStringLiteral("Oil low");
    return item;
}

TEST(EventDefine, AddItemRefusesOnlyAnEqualItem)
{
    struct Case { const char* what; std::function<void(CEventDefineItem&)> change; bool added; };
    // Message comparison is case-sensitive. The address's second register name is the one changed
    // field that doesn't count, so an item differing just there is refused.
    const Case cases[] = {
        {"the same item", [](CEventDefineItem&) {}, false},
        {"another message", [](CEventDefineItem& a_Item) { a_Item.m_Message = QStringLiteral("Oil high"); }, true},
        {"message case", [](CEventDefineItem& a_Item) { a_Item.m_Message = QStringLiteral("oil low"); }, true},
        {"another word", [](CEventDefineItem& a_Item) { a_Item.m_Addr.m_WordAddr = 11; }, true},
        {"another width", [](CEventDefineItem& a_Item) { a_Item.m_Addr.m_Width = CAddr::DoubleWord; }, true},
        {"saved-only second name",
         [](CEventDefineItem& a_Item) { a_Item.m_Addr.m_RegName2 = QStringLiteral("x"); }, false},
        {"flags", [](CEventDefineItem& a_Item) { a_Item.m_Flags ^= 0x20; }, true},
        {"value", [](CEventDefineItem& a_Item) { a_Item.m_Value = 8; }, true},
        {"range", [](CEventDefineItem& a_Item) { a_Item.m_Range = 0; }, true},
        {"upper limit", [](CEventDefineItem& a_Item) { a_Item.m_UpperLimit = 21; }, true},
        {"lower limit", [](CEventDefineItem& a_Item) { a_Item.m_LowerLimit = 9; }, true},
        {"buzzer seconds", [](CEventDefineItem& a_Item) { a_Item.m_BuzzerSeconds = 4; }, true},
    };
    for (const Case& c : cases) {
        // A new list per case keeps the count at 1 before the second AddItem, and at 1 or 2 after
        // it.
        CEventDefine events;
        ASSERT_EQ(events.AddItem(PanelWordEvent()), 1);
        CEventDefineItem other = PanelWordEvent();
        c.change(other);
        EXPECT_EQ(other.IsEqual(PanelWordEvent()), !c.added) << c.what;
        EXPECT_EQ(events.AddItem(other), c.added ? 1 : 0) << c.what;
        EXPECT_EQ(events.m_Items.size(), c.added ? 2 : 1) << c.what;
        // Whether the second item is added or refused, the first entry must stay in front with its
        // own message.
        EXPECT_EQ(events.m_Items.first().m_Message, QStringLiteral("Oil low")) << c.what;
    }
}

} // namespace
