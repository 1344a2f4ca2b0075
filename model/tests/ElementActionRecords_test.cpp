/*
 * Pins the stored bytes of the jump, bit, word and text records, and the rules their setters and
 * clones follow. Records are filled through setters, stored, compared with a hex literal and, in
 * the round trips, loaded into a fresh object. The records open with a four-byte version of 1, and
 * their integers are little-endian. A string is the marker fffeff, a length byte and UTF-16LE
 * text, so an empty one is fffeff00.
 */
#include "ArchiveBytes.h"
#include "CArchive.h"
#include "CBitSet.h"
#include "CJumpFrame.h"
#include "CTextItem.h"
#include "CWordSet.h"


#include <memory>

#include <gtest/gtest.h>

// Expected bytes are written out by hand from the records' layouts.

namespace {

QByteArray Store(CObject& a_Record)
{
    return StoreArchive([&](CArchive& ar) { a_Record.Serialize(ar); });
}

void Load(const QByteArray& a_Bytes, CObject& a_Record)
{
    LoadArchive(a_Bytes, [&](CArchive& ar) { a_Record.Serialize(ar); });
}

// Spaces just group the fields of a literal and are dropped before decoding, so "3412 03000000"
// gives six bytes.
QByteArray Hex(const char* a_Text)
{
    return QByteArray::fromHex(QByteArray(a_Text).replace(' ', ""));
}

TEST(ElementActionRecords, DefaultRecordsWriteTheirLayouts)
{
    CJumpFrame jump;
    EXPECT_EQ(Store(jump), Hex("01000000 0100 00000000"));
    CBitSet bit;
    EXPECT_EQ(Store(bit), Hex("01000000 00000000"));
    CWordSet word;
    // Delay and speed, the fifth and sixth groups, start at 1; the other fields start at 0.
    EXPECT_EQ(Store(word), Hex("01000000 00000000 00000000 00000000 01000000 01000000 00000000"));
    CTextItem item;
    EXPECT_EQ(Store(item), Hex("01000000 fffeff00 01000000 fffeff00"));
}

TEST(ElementActionRecords, JumpStoresFrameNumberBeforeType)
{
    CJumpFrame jump;
    jump.SetType(CJumpFrame::AlarmListFrame);
    // The two bytes differ, so a swapped byte order would show: 0x1234 is stored as 34 12, ahead
    // of the four-byte type.
    jump.SetFrameNumber(0x1234);
    EXPECT_EQ(Store(jump), Hex("01000000 3412 03000000"));

    CJumpFrame read;
    Load(Store(jump), read);
    EXPECT_EQ(read.GetType(), 3u);
    EXPECT_EQ(read.GetFrameNumber(), 0x1234);
}

TEST(ElementActionRecords, WordSetKeepsSignedValuesAndEveryField)
{
    CWordSet word;
    word.SetMode(7);
    // Negative values are stored in two's complement: -5 becomes fbffffff, and an unsigned read
    // would return 4294967291.
    word.SetValue(-5);
    word.SetLimit(-100);
    word.SetDelay(3);
    word.SetSpeed(2);
    word.SetImmediate(1);
    EXPECT_EQ(Store(word), Hex("01000000 07000000 fbffffff 9cffffff 03000000 02000000 01000000"));

    CWordSet read;
    Load(Store(word), read);
    // Comparing the stored forms covers the fields that have no getter check below.
    EXPECT_EQ(Store(read), Store(word));
    EXPECT_EQ(read.GetValue(), -5);
    EXPECT_EQ(read.GetLimit(), -100);
}

TEST(ElementActionRecords, TextItemStoresDisplayTextFirst)
{
    CTextItem item;
    item.SetDataMode(2);
    item.SetValueText(QStringLiteral("1F"));
    // The length byte counts UTF-16 units, not bytes: two characters give 02 followed by four
    // bytes.
    item.SetDisplayText(QStringLiteral("\u8fd0\u884c"));
    EXPECT_EQ(Store(item), Hex("01000000 fffeff02 d08f4c88 02000000 fffeff02 31004600"));

    CTextItem read;
    Load(Store(item), read);
    EXPECT_EQ(read.GetDisplayText(), QStringLiteral("\u8fd0\u884c"));
    EXPECT_EQ(read.GetValueText(), QStringLiteral("1F"));
    EXPECT_EQ(read.GetDataMode(), 2u);
}

TEST(ElementActionRecords, EmptyValueTextClearsTheDisplayText)
{
    CTextItem item;
    item.SetValueText(QStringLiteral("3"));
    item.SetDisplayText(QStringLiteral("on"));
    // Replacing one value text with another keeps the display text; setting an empty one clears
    // both.
    item.SetValueText(QStringLiteral("4"));
    EXPECT_EQ(item.GetDisplayText(), QStringLiteral("on"));
    item.SetValueText(QString());
    EXPECT_TRUE(item.GetValueText().isEmpty());
    EXPECT_TRUE(item.GetDisplayText().isEmpty());
}

TEST(ElementActionRecords, TextItemValueFollowsItsDataMode)
{
    struct Case { UINT mode; const char* text; qint64 value; };
    // Mode 2 reads hexadecimal, 1 decimal, 0 octal and 3 signed decimal, so "17" in mode 0 is 1 *
    // 8 + 7 = 15. Decimal reading stops at the first foreign character, which makes "1F" 1, and an
    // unknown mode gives 0.
    const Case cases[] = {
        {2, "1F", 31},
        {1, "1F", 1},
        {0, "17", 15},
        {3, "-12", -12},
        {2, "FFFFFFFF", 0xFFFFFFFFLL},  // kept as read, not widened
        {9, "12", 0},
    };
    for (const Case& c : cases) {
        CTextItem item;
        item.SetDataMode(c.mode);
        item.SetValueText(QString::fromLatin1(c.text));
        EXPECT_EQ(item.GetValue(), c.value) << c.text << " mode " << c.mode;
    }
}

TEST(ElementActionRecords, ClonesAreIndependentCopies)
{
    CJumpFrame jump;
    jump.SetType(CJumpFrame::ToFrame);
    jump.SetFrameNumber(7);
    // The caller owns the clone. The original changes afterwards, so a shared state would show 8
    // instead of 7.
    std::unique_ptr<CJumpFrame> jumpCopy(jump.Clone());
    jump.SetFrameNumber(8);
    EXPECT_EQ(jumpCopy->GetFrameNumber(), 7);

    CTextItem item;
    item.SetDataMode(0);
    item.SetValueText(QStringLiteral("7"));
    item.SetDisplayText(QStringLiteral("x"));
    std::unique_ptr<CTextItem> itemCopy(item.Clone());
    EXPECT_EQ(Store(*itemCopy), Store(item));
}

} // namespace
