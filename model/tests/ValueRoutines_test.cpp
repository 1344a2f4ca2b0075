/*
 * Checks the model's value helpers against literal results: byte images, number texts by data
 * mode, string tests, bitmap bytes, coordinates and object lists. The byte images are built
 * through the append routines and compared as hex text, so a wrong byte order or padding shows at
 * its position. Larger sets of inputs sit in tables that one loop runs through. The list tests
 * compare order through one-letter item names.
 */
#include "BitmapBytes.h"
#include "ByteBuffer.h"
#include "CArchiveException.h"
#include "CObList.h"
#include "CObject.h"
#include "Coordinates.h"
#include "DataModeText.h"
#include "ObListUtils.h"
#include "TextUtils.h"

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const CByteArray& a_Array)
{
    return a_Array.Bytes();
}

TEST(ByteBuffer, NumbersLandInTheNamedByteOrder)
{
    CByteArray image;
    AppendU8(image, 0xAB);
    AppendU16LE(image, 0x1234);
    AppendU32LE(image, 0xA1B2C3D4);
    AppendU16BE(image, 0x1234);
    AppendU32BE(image, 0xA1B2C3D4);
    // The literal has a zero in its middle, so the view carries an explicit length of 3; the tail
    // 78 00 79 shows that the zero does not end the copy.
    AppendBytes(image, QByteArrayView("x\0y", 3));
    EXPECT_EQ(Bytes(image).toHex(' '), "ab 34 12 d4 c3 b2 a1 12 34 a1 b2 c3 d4 78 00 79");
}

TEST(ByteBuffer, AlignReserveAndPatch)
{
    CByteArray image;
    AppendU8(image, 0xAA);
    AlignImageTo4(image);
    AlignImageTo4(image);  // already aligned: nothing added
    // The image stands at 4 bytes after alignment (AA and three zeros), so six more make the 10
    // bytes of the expected text.
    AppendZeros(image, 6);
    EXPECT_EQ(Bytes(image).toHex(), "aa000000000000000000");

    // Offsets count from the start of the image. The two-byte patch at 8 ends exactly at the size
    // of 10, so nothing grows yet.
    PatchU32LE(image, 4, 0x11223344);
    PatchU16LE(image, 8, 0xBEEF);
    EXPECT_EQ(Bytes(image).toHex(), "aa00000044332211efbe");

    // A patch past the end grows the array with zero bytes.
    PatchU32LE(image, 13, 0x01020304);
    // A 4-byte value at offset 13 needs 17 bytes; the array had 10, so bytes 10 to 12 are zero
    // filler before 04 03 02 01.
    EXPECT_EQ(Bytes(image).toHex(), "aa00000044332211efbe00000004030201");
}

TEST(ByteBuffer, BigEndianReadBackAndOverrun)
{
    CByteArray bytes;
    AppendU16BE(bytes, 0x1234);
    AppendU32BE(bytes, 0xA1B2C3D4);
    AppendU8(bytes, 7);
    EXPECT_EQ(Bytes(bytes).toHex(), "1234a1b2c3d407");
    // Each read moves the cursor by the size of its value: 2, then 6, then 7.
    qsizetype cursor = 0;
    EXPECT_EQ(ReadU16BE(bytes, cursor), 0x1234);
    EXPECT_EQ(ReadU32BE(bytes, cursor), 0xA1B2C3D4u);
    EXPECT_EQ(ReadU8(bytes, cursor), 7);
    EXPECT_EQ(cursor, 7);
    // The cursor now equals the size, so even a single byte must throw instead of yielding a
    // default.
    EXPECT_THROW(ReadU8(bytes, cursor), CArchiveException);

    CByteArray other(bytes.Bytes());
    // The answer is 1 for equal contents and 0 for different ones, the reverse of memcmp. Changing
    // index 6 proves that the last byte is compared too.
    EXPECT_EQ(CompareByteArrays(bytes, other), 1);
    other.SetAt(6, 8);
    EXPECT_EQ(CompareByteArrays(bytes, other), 0);
}

TEST(DataModeText, Parsing)
{
    // "parsed" belongs to ParseByDataMode and "raw" to ParseByDataModeRaw. They differ where
    // hexadecimal input reaches 0xFFFFFFFF: the first answers 0x100000000, the second keeps the
    // 32-bit value. The rows show mode 0 as octal, 1 and 3 as decimal, 2 as hexadecimal, and mode
    // 4 giving 0.
    struct Case { const char* text; quint32 mode; qint64 parsed; qint64 raw; };
    const Case cases[] = {
        {"FFFFFFFF", 2, 0x100000000LL, 0xFFFFFFFFLL},
        {"123456789ABC", 2, 0x100000000LL, 0xFFFFFFFFLL}, // too large saturates
        {"ff", 2, 255, 255},
        {"0x1F", 2, 31, 31},
        {"-1", 2, 0x100000000LL, 0xFFFFFFFFLL},           // wcstoul negates
        {"-7", 0, -7, -7},
        {"777", 0, 511, 511},
        {"79", 0, 7, 7},                                  // stops at the first non-octal digit
        {"77777777777", 0, 0x7FFFFFFF, 0x7FFFFFFF},        // 32-bit long saturates
        {"-77777777777", 0, -0x80000000LL, -0x80000000LL},
        {"  -42abc", 1, -42, -42},
        {"4294967296", 3, 4294967296LL, 4294967296LL},    // 64-bit decimal
        {"99999999999999999999", 1, 0x7FFFFFFFFFFFFFFFLL, 0x7FFFFFFFFFFFFFFFLL},
        {"", 1, 0, 0},
        {"12", 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(ParseByDataMode(QString::fromLatin1(c.text), c.mode), c.parsed);
        EXPECT_EQ(ParseByDataModeRaw(QString::fromLatin1(c.text), c.mode), c.raw);
    }
}

TEST(DataModeText, Formatting)
{
    // "marked" is the text with its radix shown: a trailing H for hexadecimal, a leading 0 for
    // octal, nothing for decimal. Mode 1 prints -1 as the unsigned 32-bit 4294967295, while mode 3
    // keeps the sign; the unknown mode 7 gives an empty text.
    struct Case { qint64 value; quint32 mode; const char* plain; const char* marked; };
    const Case cases[] = {
        {255, 2, "FF", "FFH"},
        {255, 0, "377", "0377"},
        {255, 1, "255", "255"},
        {-1, 3, "-1", "-1"},
        {-1, 1, "4294967295", "4294967295"},
        {0x1FFFFFFFFLL, 2, "FFFFFFFF", "FFFFFFFFH"}, // low 32 bits only
        {5, 7, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatByDataMode(c.value, c.mode), QString::fromLatin1(c.plain));
        EXPECT_EQ(FormatWithRadixMark(c.value, c.mode), QString::fromLatin1(c.marked));
    }
}

TEST(DataModeText, DigitMask)
{
    // The mask has one letter for each digit the maximum needs in its radix: 255 is FF and gives
    // HH, 256 is 100 and gives HHH, 8 is octal 10 and gives OO. A maximum of 0 still needs one
    // digit.
    struct Case { quint32 mode; qint64 max; const char* mask; };
    const Case cases[] = {
        {2, 255, "HH"}, {2, 256, "HHH"}, {2, 0, "H"}, {0, 7, "O"}, {0, 8, "OO"},
        {1, 65535, "DDDDD"}, {3, 9, "D"}, {3, 10, "DD"},
        {1, 0x7FFFFFFFFFFFFFFFLL, "DDDDDDDDDDDDDDDDDDD"}, // no overflow at the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_EQ(MakeDigitMask(c.mode, c.max), QString::fromLatin1(c.mask));
    }
    // Any other mode counts as decimal.
    EXPECT_EQ(MakeDigitMask(5, 30), QStringLiteral("DD"));
    EXPECT_EQ(MakeDigitMask(101, 50), QStringLiteral("DD"));
    EXPECT_EQ(MakeDigitMask(0xFFFFFFFF, 1000), QStringLiteral("DDDD"));
}

TEST(TextUtils, TrimCountAndCells)
{
    // U+3000 is the ideographic space; it is trimmed together with ASCII spaces, in whatever order
    // they mix.
    EXPECT_EQ(TrimBoth(QStringLiteral("\u3000 ab \u3000")), QStringLiteral("ab"));
    EXPECT_EQ(TrimBoth(QStringLiteral(" \u3000 ")), QString());
    EXPECT_EQ(TrimBoth(QStringLiteral("a b")), QStringLiteral("a b"));
    // An ASCII character takes one cell and a Chinese one two, so this text has 1 + 2 = 3.
    EXPECT_EQ(TextCellCount(QStringLiteral("A中")), 3);
    EXPECT_EQ(TextCellCount(QString()), 0);
    // Three cells of 8 by 16 give 24 by 16; passing 1 doubles both sides.
    EXPECT_EQ(TextCellRect(QStringLiteral("A中"), 0), (CRect{0, 0, 24, 16}));
    EXPECT_EQ(TextCellRect(QStringLiteral("A中"), 1), (CRect{0, 0, 48, 32}));
    // U+0080 is the first code beyond ASCII, so it counts along with the Chinese character.
    EXPECT_EQ(CountNonAsciiChars(QStringLiteral("a中\u0080b")), 2);
    // Tab and U+007F are ASCII but not visible, so they go; the tilde just below U+007F stays.
    EXPECT_EQ(KeepVisibleAscii(QStringLiteral("a\tb中~\u007f")), QStringLiteral("ab~"));
    // The last argument switches case folding on; with 0 the same pair must not match.
    EXPECT_EQ(EndsWithNoCase(QStringLiteral("Line.hpx"), QStringLiteral(".HPX"), 1), 1);
    EXPECT_EQ(EndsWithNoCase(QStringLiteral("Line.hpx"), QStringLiteral(".HPX"), 0), 0);
    EXPECT_EQ(EndsWithNoCase(QStringLiteral("X"), QStringLiteral(".HPX"), 1), 0);
    EXPECT_EQ(StringToIntOr(QString(), 9), 9);
    EXPECT_EQ(StringToIntOr(QStringLiteral(" 12x"), 9), 12);
    // A text without digits gives 0 and not the fallback 9, which stands in for the null string
    // above.
    EXPECT_EQ(StringToIntOr(QStringLiteral("x"), 9), 0);
}

TEST(TextUtils, PrintfFormats)
{
    EXPECT_EQ(FormatPrintf(QStringLiteral("鼠标[x=%d  y=%d]"), {3, -4}), QStringLiteral("鼠标[x=3  y=-4]"));
    // The doubled percent sign uses up no argument, so 255 goes to %X.
    EXPECT_EQ(FormatPrintf(QStringLiteral("%s=%lu%% %X"), {QStringLiteral("v"), 7, 255}),
              QStringLiteral("v=7% FF"));
    // A placeholder without an argument prints as nothing, and the text around it stays.
    EXPECT_EQ(FormatPrintf(QStringLiteral("%s and %s"), {QStringLiteral("one")}), QStringLiteral("one and "));
}

TEST(BitmapBytes, ReverseAndInvert)
{
    EXPECT_EQ(ReverseBits(0x01), 0x80);
    EXPECT_EQ(ReverseBits(0x0F), 0xF0);
    EXPECT_EQ(ReverseBits(0xA5), 0xA5);
    // Bit 0 trades places with bit 7 and so on inwards: 00010010 becomes 01001000.
    EXPECT_EQ(ReverseBits(0x12), 0x48);
    BYTE row[] = {0x01, 0x03};
    // Both routines work in place, one on the other's result: 0x01 becomes 0x80 and then 0x7F,
    // 0x03 becomes 0xC0 and then 0x3F.
    ReverseByteBits(row, 2);
    InvertBytes(row, 2);
    EXPECT_EQ(row[0], 0x7F);
    EXPECT_EQ(row[1], 0x3F);
}

TEST(Coordinates, ViewAndPanel)
{
    // The results fit (v + 1) / 2 with truncation toward zero: 3 gives 2, 4 gives 2, and -4 gives
    // -3 / 2 = -1.
    EXPECT_EQ(PointToPanel(QPoint(3, 4)), QPoint(2, 2));
    EXPECT_EQ(PointToPanel(QPoint(-4, 0)), QPoint(-1, 0));
    EXPECT_EQ(PointQuarter(QPoint(1, 2)), QPoint(0, 0));
    EXPECT_EQ(PointQuarter(QPoint(3, 7)), QPoint(1, 2));
    EXPECT_EQ(PointTimes4(QPoint(3, -1)), QPoint(12, -4));
    EXPECT_EQ(RectToView(CRect{1, 2, 6, 4}), (CRect{2, 4, 12, 8}));
    // With a negative left edge both x values land one to the right of plain doubling, -5 for -6
    // and 1 for 0, so the width of 3 still becomes 6.
    EXPECT_EQ(RectToView(CRect{-3, 0, 0, 1}), (CRect{-5, 0, 1, 2}));
    EXPECT_EQ(RectToPanel(CRect{2, 4, 12, 8}), (CRect{1, 2, 6, 4}));
    // The right edge is 4, although 6 as a point would give 3: the corner goes to 2 and the width
    // of 3 is halved upwards to 2.
    EXPECT_EQ(RectToPanel(CRect{3, 3, 6, 6}), (CRect{2, 2, 4, 4}));
}

TEST(Coordinates, ContainAndClamp)
{
    const CRect bounds{0, 0, 100, 100};
    // Shared edges count as contained; one unit beyond the right edge does not.
    EXPECT_EQ(RectContains(bounds, CRect{0, 0, 100, 100}), 1);
    EXPECT_EQ(RectContains(bounds, CRect{0, 0, 101, 10}), 0);
    // Clamping moves a rectangle and keeps its size. In the second row it shifts by -5 and -3, so
    // 95..105 becomes 90..100 and 98..103 becomes 95..100.
    struct Case { CRect rect; CRect clamped; };
    const Case cases[] = {
        {{-3, 0, 7, 4}, {0, 0, 10, 4}},
        {{95, 98, 105, 103}, {90, 95, 100, 100}},
        {{-10, -10, 120, 5}, {-30, 0, 100, 15}}, // wider than the bounds: flush right
        {{10, 10, 20, 20}, {10, 10, 20, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampRectInto(bounds, c.rect), c.clamped);
}

// Stand-ins for list entries: only their identity matters.
class CItem : public CObject
{
public:
    explicit CItem(char a_Name) : m_Name(a_Name) {}
    char m_Name;
};

// The cast relies on each entry being a CItem, so a list with a null entry must not be passed
// here.
QString Names(const CObList& a_List)
{
    QString names;
    for (CObject* object : a_List)
        names += QLatin1Char(static_cast<CItem*>(object)->m_Name);
    return names;
}

TEST(ObListUtils, MovingAndExtractingKeepListOrder)
{
    CItem a('A'), b('B'), c('C'), d('D'), x('X');
    // Each routine changes the list it gets, so every step starts from a fresh A B C D over the
    // same four items.
    const auto makeList = [&] {
        CObList list;
        for (CItem* item : {&a, &b, &c, &d})
            list.AddTail(item);
        return list;
    };
    // The selection runs C, X, A on purpose: its order differs from the list's, and X is not in
    // the list at all.
    CObList selection;
    selection.AddTail(&c);
    selection.AddTail(&x);
    selection.AddTail(&a);

    CObList list = makeList();
    MoveItemsToTail(list, selection);
    // A comes before C, as in the list and not as in the selection, and X is not added.
    EXPECT_EQ(Names(list), QStringLiteral("BDAC"));

    list = makeList();
    MoveItemsToHead(list, selection);
    EXPECT_EQ(Names(list), QStringLiteral("ACBD"));

    list = makeList();
    CObList result;
    // The result starts with an entry of its own, to show that extraction appends to it.
    result.AddTail(&x);
    ExtractListItems(list, selection, result);
    EXPECT_EQ(Names(list), QStringLiteral("BD"));
    EXPECT_EQ(Names(result), QStringLiteral("XAC"));

    // The second argument is the one that grows; the entries of the first go to its tail.
    AppendObList(result, list);
    EXPECT_EQ(Names(list), QStringLiteral("BDXAC"));
}

TEST(ObListUtils, DeletingTouchesOnlyListedObjects)
{
    // These two live on the heap because the routines under test delete them. The third is on the
    // stack, where a delete would be an error.
    auto* a = new CItem('A');
    auto* b = new CItem('B');
    CItem outside('X');
    CObList list;
    list.AddTail(a);
    list.AddTail(nullptr);
    list.AddTail(b);
    CObList selection;
    selection.AddTail(b);
    selection.AddTail(&outside); // not in the list: must not be deleted
    DeleteListItems(list, selection);
    // A and the null entry remain; the next call must then cope with that null while deleting the
    // rest.
    EXPECT_EQ(list.GetCount(), 2);
    DeleteObListItems(list);
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
