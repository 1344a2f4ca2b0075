#include "FontNameTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct RecordSpec
{
    quint16 m_Platform;
    quint16 m_Encoding;
    quint16 m_NameId;
    QByteArray m_String;
};

void PutU16(QByteArray& a_Bytes, quint16 a_Value)
{
    a_Bytes.append(static_cast<char>(a_Value >> 8));
    a_Bytes.append(static_cast<char>(a_Value & 0xFF));
}

QByteArray Utf16BE(const QString& a_Text)
{
    QByteArray bytes;
    for (QChar c : a_Text)
        PutU16(bytes, c.unicode());
    return bytes;
}

// A well-formed "name" table: header, records, then the strings one after another.
QByteArray BuildTable(const std::vector<RecordSpec>& a_Records)
{
    QByteArray table;
    PutU16(table, 0);
    PutU16(table, static_cast<quint16>(a_Records.size()));
    PutU16(table, static_cast<quint16>(6 + 12 * a_Records.size()));
    QByteArray storage;
    for (const RecordSpec& r : a_Records) {
        PutU16(table, r.m_Platform);
        PutU16(table, r.m_Encoding);
        PutU16(table, 0x0804);
        PutU16(table, r.m_NameId);
        PutU16(table, static_cast<quint16>(r.m_String.size()));
        PutU16(table, static_cast<quint16>(storage.size()));
        storage.append(r.m_String);
    }
    return table + storage;
}

void PatchU16(QByteArray& a_Table, qsizetype a_Offset, quint16 a_Value)
{
    a_Table[a_Offset] = static_cast<char>(a_Value >> 8);
    a_Table[a_Offset + 1] = static_cast<char>(a_Value & 0xFF);
}

// Reads the table from a heap block of exactly its size, so that AddressSanitizer
// catches a read of even one byte past its end.
QStringList ReadExact(const QByteArray& a_Table)
{
    std::unique_ptr<char[]> block(new char[std::max<qsizetype>(a_Table.size(), 1)]);
    std::copy(a_Table.begin(), a_Table.end(), block.get());
    return FullNamesFromNameTable(QByteArray::fromRawData(block.get(), a_Table.size()));
}

const QString kSong = QStringLiteral("宋体");

TEST(FontNameTable, TakesFullNamesThatDoNotStartWithAZeroByte)
{
    const QByteArray table = BuildTable({
        {3, 1, 1, Utf16BE(kSong)},                  // family name, not a full name
        {3, 1, 4, Utf16BE("Arial")},                // Latin UTF-16: first byte 0, skipped
        {3, 1, 4, Utf16BE(kSong)},
        {1, 0, 4, "SimSun"},                        // 8-bit name
        {1, 0, 4, QByteArray("Ab\0cd", 5)},         // 8-bit ends at its first zero byte
        {3, 1, 4, Utf16BE(kSong)},                  // duplicates are kept
        {3, 1, 4, QByteArray()},                    // empty: nothing to take
    });
    EXPECT_EQ(ReadExact(table), (QStringList{kSong, "SimSun", "Ab", kSong}));
}

TEST(FontNameTable, LongAndOddNamesAreCut)
{
    const QByteArray longName(300, 'x');
    QByteArray odd = Utf16BE(kSong);
    odd.append('\x41');
    const QStringList names = ReadExact(BuildTable({{1, 0, 4, longName}, {3, 1, 4, odd}}));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0], QString(254, u'x'));
    EXPECT_EQ(names[1], kSong);
}

TEST(FontNameTable, MalformedTablesNeverReadPastTheirEnd)
{
    const QByteArray good = BuildTable({{3, 1, 4, Utf16BE(kSong)}, {3, 1, 4, Utf16BE("体宋")}});
    const qsizetype firstRecord = 6;
    const qsizetype secondRecord = 18;

    struct Case
    {
        const char* m_What;
        QByteArray m_Table;
        QStringList m_Names;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", QByteArray(), {}});
    cases.push_back({"header cut", good.left(5), {}});
    cases.push_back({"no records", good.left(6), {}});
    cases.push_back({"second record cut", good.left(secondRecord + 11), {}});

    QByteArray count = good;
    PatchU16(count, 2, 0xFFFF);  // far more records than the table holds
    cases.push_back({"count too large", count, {kSong, "体宋"}});

    QByteArray storage = good;
    PatchU16(storage, 4, 0xFFF0);
    cases.push_back({"storage offset past end", storage, {}});

    QByteArray offset = good;
    PatchU16(offset, firstRecord + 10, 0xFFFF);
    cases.push_back({"string offset past end", offset, {"体宋"}});

    QByteArray length = good;
    PatchU16(length, secondRecord + 8, 6);  // runs two bytes past the end
    cases.push_back({"string length past end", length, {kSong}});

    QByteArray truncated = good;
    truncated.chop(1);  // the last string now ends outside the table
    cases.push_back({"last string cut", truncated, {kSong}});

    for (const Case& c : cases)
        EXPECT_EQ(ReadExact(c.m_Table), c.m_Names) << c.m_What;
}

TEST(FontNameTable, EveryTruncationIsReadSafely)
{
    const QByteArray good = BuildTable({{1, 0, 4, "SimSun"}, {3, 1, 4, Utf16BE(kSong)}});
    for (qsizetype n = 0; n <= good.size(); ++n)
        ReadExact(good.left(n));
    EXPECT_EQ(ReadExact(good), (QStringList{"SimSun", kSong}));
}

} // namespace
