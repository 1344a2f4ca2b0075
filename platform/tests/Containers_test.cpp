/*
 * Checks runtime class lookup, the plain and the owning object lists, the byte array and the word
 * map, both in memory and through archive bytes. The fixture registers the test classes before
 * each test, because reading an object back needs its class found by name. CTestItem counts its
 * live instances, and the fixture expects that count to be back at zero after each test, so an
 * item leaked by a list fails the test that leaked it.
 */
#include "ArchiveTestSupport.h"
#include "CByteArray.h"
#include "CMapWordToOb.h"
#include "COwnedObList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ContainersTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterTestClasses(); }
    // Runs after the test body has returned, so stack items and lists there have already been
    // destroyed and only leaked items are still counted.
    void TearDown() override { EXPECT_EQ(CTestItem::s_Alive, 0); }
};

TEST_F(ContainersTest, RuntimeClassesAndRegistry)
{
    CTestItem item;
    EXPECT_TRUE(item.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_TRUE(item.IsKindOf(RUNTIME_CLASS(CTestItem)));
    EXPECT_FALSE(item.IsKindOf(RUNTIME_CLASS(CTestOther)));
    EXPECT_EQ(CRuntimeClass::FromName("CTestItem"), RUNTIME_CLASS(CTestItem));
    // One letter short of a registered name: a lookup that accepted prefixes would fail here.
    EXPECT_EQ(CRuntimeClass::FromName("CTestIte"), nullptr);
    // The base class cannot be created by name, so the result is null and not an object.
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CTestItem)->CreateObject());
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CTestItem));
}

TEST_F(ContainersTest, ObListFindsRemovesAndInserts)
{
    CTestItem a, b, c;
    CObList list;
    list.AddTail(&b);
    // The order is now a, b, c, which puts c at index 2.
    list.AddHead(&a);
    list.AddTail(&c);
    EXPECT_EQ(list.Find(&c), 2);
    EXPECT_TRUE(list.Remove(&b));
    EXPECT_FALSE(list.Remove(&b));
    // Puts b back between a and c. The items live on the stack, so this list must never delete
    // them.
    list.InsertAt(1, &b);
    EXPECT_EQ(list.GetAt(1), &b);
    EXPECT_EQ(list.RemoveHead(), &a);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Find(&a), -1);
}

TEST_F(ContainersTest, OwnedListDeletesWhatItStillHolds)
{
    auto* kept = new CTestItem(1);
    {
        CTypedObList<CTestItem> list;
        list.AddTail(new CTestItem(2));
        list.AddTail(kept);
        list.AddTail(new CTestItem(3));
        EXPECT_EQ(CTestItem::s_Alive, 3);
        EXPECT_TRUE(list.Remove(kept)); // handed back, not deleted
        // Raises the count to 4. Deleting an item the list does not hold must fail and leave it
        // alone; deleting the head (value 2) then brings the count back to 3.
        CTestItem outsider;
        EXPECT_FALSE(list.Delete(&outsider));
        EXPECT_TRUE(list.Delete(list.GetHead()));
        EXPECT_EQ(CTestItem::s_Alive, 3);
    }
    // The outsider and the item with value 3 went with the block; only the removed item is left,
    // and the test must delete it itself.
    EXPECT_EQ(CTestItem::s_Alive, 1);
    delete kept;
}

TEST_F(ContainersTest, OwnedListRoundTripAndRefusals)
{
    CTypedObList<CTestItem> list;
    list.AddTail(new CTestItem(7));
    list.AddTail(new CTestItem(9));
    const QByteArray bytes = StoreArchive([&](CArchive& ar) { list.Serialize(ar); });
    // Count 2, then the new-class tag ffff with schema 3, name length 9 and the name, then the
    // value 7. The second item names its class by 0180, the word 0x8001: class index 1 with the
    // high bit set.
    EXPECT_EQ(bytes, Hex("0200 ffff 0300 0900 4354657374497465 6d 07000000 0180 09000000"));

    CTypedObList<CTestItem> read;
    read.AddTail(new CTestItem(1)); // replaced by what is read
    LoadArchive(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetAt(0)->m_Value, 7u);
    EXPECT_EQ(read.GetAt(1)->m_Value, 9u);

    // In the first entry the class takes index 1 and the object index 2, so the closing 0200
    // points back at the object already read. An owning list holding it twice would delete it
    // twice.
    const char* const refused[] = {
        "0200 ffff 0300 0900 4354657374497465 6d 07000000 0200", // same object twice
        "0100 0000",                                            // null entry
        "0100 ffff 0100 0a00 4354657374 4f74686572",             // entry of another class
        "0300 ffff 0300 0900 4354657374497465 6d 07000000",      // fewer entries than counted
    };
    for (const char* bytes : refused) {
        SCOPED_TRACE(bytes);
        // A new list for each input; items read before the throw must still be freed, or the count
        // in TearDown is off.
        CTypedObList<CTestItem> target;
        EXPECT_THROW(LoadArchive(Hex(bytes), [&](CArchive& ar) { target.Serialize(ar); }),
                     CArchiveException);
    }
}

TEST_F(ContainersTest, TypedListIterates)
{
    CTypedObList<CTestItem> list;
    for (DWORD v : {4u, 5u, 6u})
        list.AddTail(new CTestItem(v));
    DWORD sum = 0;
    for (CTestItem* item : list)
        sum += item->m_Value;
    EXPECT_EQ(sum, 15u);
    const auto five = std::find_if(list.begin(), list.end(), [](CTestItem* a_Item) { return a_Item->m_Value == 5; });
    EXPECT_EQ(*five, list.GetAt(1));
}

TEST_F(ContainersTest, ByteArrayGrowsWithZerosAndSerializes)
{
    CByteArray bytes;
    bytes.Add(0xAB);
    bytes.SetSize(3);
    EXPECT_EQ(bytes.Bytes(), Hex("ab0000"));
    const QByteArray stored = StoreArchive([&](CArchive& ar) { bytes.Serialize(ar); });
    EXPECT_EQ(stored, Hex("0300 ab0000"));
    CByteArray read;
    LoadArchive(stored, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read, bytes);
    // The count says 5 but one byte follows, so the read must throw and not return a short array.
    EXPECT_THROW(LoadArchive(Hex("0500 ab"), [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
}

TEST_F(ContainersTest, WordMapKeepsKeysInOrder)
{
    CTestItem a, b;
    CMapWordToOb map;
    // The largest key goes in first, so finding 2 at begin() shows that the map sorts by key and
    // does not keep insertion order.
    map.SetAt(0xFFFF, &a);
    map.SetAt(2, &b);
    // Setting a key again replaces its value, so the count stays at 2.
    map.SetAt(2, &a);
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_EQ(map.Lookup(2), &a);
    EXPECT_EQ(map.Lookup(3), nullptr);
    EXPECT_EQ(map.begin()->first, 2);
    EXPECT_TRUE(map.RemoveKey(0xFFFF));
    EXPECT_FALSE(map.RemoveKey(0xFFFF));
}

} // namespace
