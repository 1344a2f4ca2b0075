/*
 * Pins the archive's byte layout in both directions: values are stored and compared with
 * hand-written hex, and such hex is loaded and compared with the values. The later tests feed
 * damaged records, use an archive in the wrong mode and write to a full device, and expect an
 * exception each time. Checking writer and reader against fixed bytes, not just against each
 * other, keeps a matching mistake in both from passing.
 */
#include "ArchiveTestSupport.h"

#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

// Expected bytes below are written out by hand from the class library's
// archive layout, never produced by our writer.

namespace {

class ArchiveTest : public ::testing::Test
{
protected:
    // Loading an object record finds its class by name, so the test classes must be in the
    // registry before a test reads one.
    void SetUp() override { RegisterTestClasses(); }
};

QString Repeat(qsizetype a_Count)
{
    return QString(a_Count, QLatin1Char('a'));
}

QByteArray RepeatUtf16(qsizetype a_Count)
{
    // The letter a is U+0061, stored as 61 00, so the result is twice a_Count bytes long.
    return Hex("6100").repeated(a_Count);
}

TEST_F(ArchiveTest, NumbersAreLittleEndian)
{
    const QByteArray bytes = StoreArchive([](CArchive& ar) {
        ar << BYTE(0x12) << WORD(0x3456) << DWORD(0x789ABCDE) << LONG(-2) << std::int16_t(-3)
           << 1.5 << 0.25f;
    });
    // In two's complement -2 is FFFFFFFE; 1.5 is the double 3FF8000000000000 and 0.25f the float
    // 3E800000, each written lowest byte first.
    EXPECT_EQ(bytes, Hex("12 5634 debc9a78 feffffff fdff 000000000000f83f 0000803e"));

    LoadArchive(bytes, [](CArchive& ar) {
        BYTE b; WORD w; DWORD d; LONG l; std::int16_t s; double x; float f;
        ar >> b >> w >> d >> l >> s >> x >> f;
        EXPECT_EQ(b, 0x12); EXPECT_EQ(w, 0x3456); EXPECT_EQ(d, 0x789ABCDEu);
        EXPECT_EQ(l, -2); EXPECT_EQ(s, -3); EXPECT_EQ(x, 1.5); EXPECT_EQ(f, 0.25f);
    });
}

TEST_F(ArchiveTest, StringLengthPrefixes)
{
    struct Case { qsizetype length; const char* head; };
    // After the marker fffeff a length takes one byte up to 254; ff there announces a word, and
    // ffff in the word announces a DWORD. 0xFFFE already needs the DWORD, because ff followed by
    // the word feff would read as the marker itself.
    const Case cases[] = {
        {0, "fffeff 00"},
        {1, "fffeff 01"},
        {254, "fffeff fe"},
        {255, "fffeff ff ff00"},
        {0xFFFD, "fffeff ff fdff"},
        {0xFFFE, "fffeff ff ffff feff0000"},
        {0x10000, "fffeff ff ffff 00000100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const QString text = Repeat(c.length);
        const QByteArray expected = Hex(c.head) + RepeatUtf16(c.length);
        EXPECT_EQ(StoreArchive([&](CArchive& ar) { ar << text; }), expected);
        LoadArchive(expected, [&](CArchive& ar) {
            QString read;
            ar >> read;
            EXPECT_EQ(read, text);
            // Nothing may remain: a prefix read in the wrong width would leave bytes over or run
            // short.
            EXPECT_EQ(ar.BytesLeft(), 0);
        });
    }
}

TEST_F(ArchiveTest, StringCharactersAreUtf16LittleEndian)
{
    const QString text = QStringLiteral("画面A");
    // The length 03 counts UTF-16 units, not the six bytes they fill; U+753B is stored as 3b 75.
    EXPECT_EQ(StoreArchive([&](CArchive& ar) { ar << text; }), Hex("fffeff 03 3b75 6297 4100"));
}

TEST_F(ArchiveTest, ReadsAnsiStrings)
{
    struct Case { const char* bytes; QString text; };
    // Without the marker the text has one byte per unit of length. The same length 3 is given in
    // byte, word and DWORD form, so the reader must accept a wider prefix than the length needs.
    const Case cases[] = {
        {"00", QString()},
        {"03 616263", QStringLiteral("abc")},
        {"ff 0300 616263", QStringLiteral("abc")},
        {"ff ffff 03000000 616263", QStringLiteral("abc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        LoadArchive(Hex(c.bytes), [&](CArchive& ar) { EXPECT_EQ(ar.ReadString(), c.text); });
    }
}

TEST_F(ArchiveTest, ReadsChineseAnsiStringsInTheChineseCodePage)
{
    // The expected text depends on a codec that not every Qt build has, so the test is skipped
    // without it.
    if (!QStringDecoder("GB18030").isValid())
        GTEST_SKIP() << "no GB18030 codec in this Qt";
    // The prefix 02 counts bytes: d6 d0 is a single character in GB18030.
    LoadArchive(Hex("02 d6d0"), [](CArchive& ar) { EXPECT_EQ(ar.ReadString(), QStringLiteral("中")); });
}

TEST_F(ArchiveTest, CountsUseAWordBelow0xFFFF)
{
    struct Case { DWORD count; const char* bytes; };
    // 0xFFFF as a word announces the DWORD form, so the count 0xFFFF itself must use that form.
    // 0xFFFE still fits the word here, unlike in a string length.
    const Case cases[] = {
        {0, "0000"},
        {0x1234, "3412"},
        {0xFFFE, "feff"},
        {0xFFFF, "ffff ffff0000"},
        {0x12345, "ffff 45230100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(StoreArchive([&](CArchive& ar) { ar.WriteCount(c.count); }), Hex(c.bytes));
        LoadArchive(Hex(c.bytes), [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.count); });
    }
}

// Class record "CTestItem" (schema 3) takes index 1, the first object 2, the
// second object 3: one index sequence for classes and objects.
const char* const kTwoItemsAndReferences =
    "ffff 0300 0900 4354657374497465 6d 07000000" // new class, object 1 (value 7)
    "0200"                                        // back-reference to object 1
    "0180 09000000"                               // class reference 1, object 2 (value 9)
    "0000";                                       // null

TEST_F(ArchiveTest, ObjectRecordsClassReferencesAndBackReferences)
{
    CTestItem first(7);
    CTestItem second(9);
    // The second write of the same pointer must give only its index, 0200, and the second object
    // must refer to the class as 0x8000 | 1, stored as 0180, without repeating its name.
    const QByteArray bytes = StoreArchive([&](CArchive& ar) {
        ar.WriteObject(&first);
        ar.WriteObject(&first);
        ar.WriteObject(&second);
        ar.WriteObject(nullptr);
    });
    EXPECT_EQ(bytes, Hex(kTwoItemsAndReferences));

    LoadArchive(bytes, [](CArchive& ar) {
        std::unique_ptr<CObject> a(ar.ReadObject(RUNTIME_CLASS(CTestItem)));
        // A back-reference returns the object already read, so the pointer is only compared;
        // giving it to a second owner would delete the object twice.
        EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(CTestItem)), a.get());
        std::unique_ptr<CTestItem> b = ar.ReadNew<CTestItem>();
        EXPECT_EQ(ar.ReadObject(nullptr), nullptr);
        ASSERT_TRUE(a->IsKindOf(RUNTIME_CLASS(CTestItem)));
        EXPECT_EQ(static_cast<CTestItem*>(a.get())->m_Value, 7u);
        EXPECT_EQ(b->m_Value, 9u);
        // Once the objects are read, the schema is back at 0xFFFFFFFF instead of the 3 from their
        // class record.
        EXPECT_EQ(ar.GetObjectSchema(), 0xFFFFFFFFu);
    });
}

TEST_F(ArchiveTest, IndexesFrom0x7FFFUseTheBigForm)
{
    // Class CTestOther is index 1, its objects 2..0x7FFF; the class CTestItem
    // then takes 0x8000 and its object 0x8001.
    std::vector<std::unique_ptr<CTestOther>> others;
    // 0x7FFE objects after the class at index 1 end exactly at 0x7FFF, the first index that no
    // longer fits the short form.
    for (int i = 0; i < 0x7FFE; ++i)
        others.push_back(std::make_unique<CTestOther>());
    CTestItem item(5);
    CTestItem item2(6);
    const QByteArray bytes = StoreArchive([&](CArchive& ar) {
        for (const auto& other : others)
            ar.WriteObject(other.get());
        ar.WriteObject(others.back().get());
        ar.WriteObject(&item);
        ar.WriteObject(&item2);
        ar.WriteObject(&item);
    });
    // The first object carries the full class record and the other 0x7FFD only the class reference
    // 0180; these objects store no data of their own.
    const QByteArray head = Hex("ffff 0100 0a00 4354657374 4f74686572") + Hex("0180").repeated(0x7FFD);
    // The word 7fff announces a DWORD index, so 0x7FFF itself must be written in the big form. A
    // class reference there sets the top bit of the DWORD: 0x80000000 | 0x8000 is stored as 00 80
    // 00 80.
    const QByteArray tail = Hex("ff7f ff7f0000"                              // object 0x7FFF
                                "ffff 0300 0900 4354657374497465 6d 05000000" // class 0x8000, object 0x8001
                                "ff7f 00800080 06000000"                      // class 0x8000 by reference
                                "ff7f 01800000");                             // object 0x8001
    EXPECT_EQ(bytes, head + tail);

    LoadArchive(bytes, [&](CArchive& ar) {
        std::vector<std::unique_ptr<CObject>> read;
        for (int i = 0; i < 0x7FFE; ++i)
            read.emplace_back(ar.ReadObject(nullptr));
        // The last of the first group has index 0x7FFF, so this reads the big form of a
        // back-reference.
        EXPECT_EQ(ar.ReadObject(nullptr), read.back().get());
        std::unique_ptr<CTestItem> a = ar.ReadNew<CTestItem>();
        std::unique_ptr<CTestItem> b = ar.ReadNew<CTestItem>();
        EXPECT_EQ(ar.ReadObject(nullptr), a.get());
        EXPECT_EQ(a->m_Value, 5u);
        EXPECT_EQ(b->m_Value, 6u);
    });
}

TEST_F(ArchiveTest, RefusesBadRecords)
{
    const auto readItem = [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CTestItem)); };
    const auto readNewItem = [](CArchive& ar) { ar.ReadNew<CTestItem>(); };
    // The first record is valid and fills indexes 1 (class) and 2 (object), so that the second can
    // point at an entry of the wrong kind.
    const auto readTwoNew = [](CArchive& ar) { ar.ReadNew<CTestItem>(); ar.ReadNew<CTestItem>(); };
    struct Case { const char* name; const char* bytes; std::function<void(CArchive&)> read;
                  CArchiveException::Cause cause; };
    // Each case has one defect and names the cause it must give. The name length 0x40 has no name
    // bytes after it yet expects badClass, so the length must be refused before the name is read.
    // The tag 0280 asks for a class at index 2, where the object is, and 0100 asks for an object
    // at index 1, where the class is. A valid back-reference is still refused by ReadNew, since
    // its caller would own an object that already has an owner.
    const Case cases[] = {
        {"unknown class", "ffff 0000 0300 584b43", readItem, CArchiveException::badClass},
        {"schema mismatch", "ffff 0200 0900 4354657374497465 6d 07000000", readItem,
         CArchiveException::badSchema},
        {"wrong class", "ffff 0100 0a00 4354657374 4f74686572", readItem, CArchiveException::badClass},
        {"class name too long", "ffff 0300 4000", readItem, CArchiveException::badClass},
        {"class reference before any class", "0180 07000000", readItem, CArchiveException::badIndex},
        {"class reference to an object",
         "ffff 0300 0900 4354657374497465 6d 07000000 0280 07000000", readTwoNew,
         CArchiveException::badIndex},
        {"object reference to a class", "ffff 0300 0900 4354657374497465 6d 07000000 0100", readTwoNew,
         CArchiveException::badIndex},
        {"object reference not read yet", "0500", readItem, CArchiveException::badIndex},
        {"null where a new object is needed", "0000", readNewItem, CArchiveException::badIndex},
        {"back-reference where a new object is needed",
         "ffff 0300 0900 4354657374497465 6d 07000000 0200", readTwoNew, CArchiveException::badIndex},
        {"truncated object", "ffff 0300 0900 4354657374497465 6d 0700", readItem,
         CArchiveException::endOfFile},
        {"truncated class name", "ffff 0300 0900 43546573", readItem, CArchiveException::endOfFile},
        {"string longer than the file", "fffeff ff ffff ffffff7f 4100",
         [](CArchive& ar) { ar.ReadString(); }, CArchiveException::endOfFile},
        {"two Unicode markers", "fffeff fffeff 00", [](CArchive& ar) { ar.ReadString(); },
         CArchiveException::generic},
        {"count larger than the file", "ffff ffffff7f",
         [](CArchive& ar) { ar.ReadBoundedCount(2); }, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadFailure(Hex(c.bytes), c.read), c.cause);
        // Checked after every case, so that an object created before the failure may not outlive
        // it.
        EXPECT_EQ(CTestItem::s_Alive, 0);
    }
}

TEST_F(ArchiveTest, ModeIsEnforced)
{
    // The archive is loading here, so the store must be refused with readOnly; the reverse below
    // checks only the exception type.
    EXPECT_EQ(LoadFailure(QByteArray(), [](CArchive& ar) { ar << BYTE(1); }), CArchiveException::readOnly);
    EXPECT_THROW(StoreArchive([](CArchive& ar) { BYTE b; ar >> b; }), CArchiveException);
}

TEST_F(ArchiveTest, AClassThatCannotBeStoredIsRefused)
{
    // Declares no run-time record of its own, so GetRuntimeClass gives the one inherited from its
    // base, from which a load could not recreate a CPlain.
    class CPlain : public CObject {};
    CPlain plain;
    EXPECT_THROW(StoreArchive([&](CArchive& ar) { ar.WriteObject(&plain); }), CArchiveException);
}

TEST_F(ArchiveTest, AFullDeviceFailsTheWrite)
{
    // On Linux this device opens normally but fails each write for lack of space; elsewhere the
    // test is skipped.
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "no /dev/full";
    CArchive ar(&full, CArchive::store);
    const QString text(5000, QLatin1Char('x'));
    // The text takes 10,000 bytes and may wait in a buffer, so the error can appear as late as
    // Close; both calls therefore stand inside the try.
    try {
        ar << text;
        ar.Close();
        FAIL() << "write to a full device reported success";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeFailed);
    }
}

} // namespace
