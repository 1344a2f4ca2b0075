/*
 * Pins the bytes that AppendElementRecordHead and CompileStateList append to an image. A head is
 * four coordinate bytes, four bytes for the addressing, 12 bytes per address, a 4-byte list mask
 * and one 4-byte slot per mask bit. The returned offsets count from the start of the image, and
 * multi-byte numbers are little-endian.
 */
#include "ByteBuffer.h"
#include "CAddr.h"
#include "CByteArray.h"
#include "CGraphElement.h"
#include "CompileCaches.h"
#include "ElementRecordHead.h"

#include <gtest/gtest.h>

namespace {

CGraphElement Element(int a_Left, int a_Top, int a_Width, int a_Height)
{
    CGraphElement element;
    element.SetRect(CRect{a_Left, a_Top, a_Left + a_Width, a_Top + a_Height});
    return element;
}

CAddr PanelWord(quint32 a_Register)
{
    CAddr address;
    address.Init(CAddr::Word, 1);
    address.m_WordAddr = a_Register;
    return address;
}

} // namespace

TEST(ElementRecordHead, HeadWithoutAddressesAndOneTextList)
{
    CGraphElement element = Element(10, 2, 20, 8);
    CByteArray image;
    image.SetSize(4);
    const QList<quint32> listSlots = AppendElementRecordHead(image, element, {}, kAddrModeNone, kTextListBit);
    // Right and bottom are inclusive: 10 + 20 - 1 = 29 (1d) and 2 + 8 - 1 = 9. The slot lies at 4
    // existing bytes + 8 + 4 of mask = 16.
    EXPECT_EQ(image.Bytes().mid(4).toHex(), QByteArray("0a021d09" "00" "00" "0000" "04000000" "00000000"));
    EXPECT_EQ(listSlots, QList<quint32>{16});
}

TEST(ElementRecordHead, AddressesFollowTheModeAndSlotsFollowTheMaskInBitOrder)
{
    CGraphElement element = Element(0, 0, 8, 8);
    CAddr first = PanelWord(100);
    CAddr second = PanelWord(7);
    CByteArray image;
    const QList<quint32> listSlots =
        AppendElementRecordHead(image, element, {&first, &second}, kAddrModeCyclic, kBitmapListBit | kTextListBit);
    const QByteArray bytes = image.Bytes();
    EXPECT_EQ(bytes.mid(4, 4).toHex(), QByteArray("02000100"));
    EXPECT_EQ(bytes.mid(8, 12).toHex(), QByteArray("0300ff00ff22010064000000"));
    EXPECT_EQ(bytes.mid(20, 12).toHex(), QByteArray("0300ff00ff22010007000000"));
    // The mask moves behind the addresses: 8 + 2 * 12 = 32.
    EXPECT_EQ(bytes.mid(32, 4).toHex(), QByteArray("05000000"));
    EXPECT_EQ(listSlots, (QList<quint32>{36, 40}));
    EXPECT_EQ(image.GetSize(), 44);
}

TEST(ElementRecordHead, StateListIsWrittenOncePerKey)
{
    // Lists are remembered by key between calls; one kept from another test would be returned
    // instead of written.
    ResetCompileCaches();
    CByteArray image;
    image.SetSize(4);
    int entriesAsked = 0;
    auto entry = [&](int i) { ++entriesAsked; return quint32(1000 + i); };
    const CompileKey key = MakeCompileKey("LED", 1, 2);
    const quint32 list = CompileStateList(image, key, 2, entry);
    EXPECT_EQ(list, 4u);
    EXPECT_EQ(image.Bytes().mid(4).toHex(), QByteArray("02" "e8030000" "e9030000"));
    EXPECT_EQ(CompileStateList(image, key, 2, entry), list);
    EXPECT_EQ(entriesAsked, 2);
    EXPECT_EQ(image.GetSize(), 13);
}
