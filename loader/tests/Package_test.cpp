// Package bytes for fixture inputs, the reader reading them back, the reader
// refusing fields that point outside the file, and the capacity rule.
#include "CPackageReader.h"
#include "PackageBuilder.h"
#include "PackageCapacity.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Image 01..05 (sum 15, stored 8), firmware 1 version 0x0203 with body 10..15
// (sum 0x6F, stored 8), firmware 2 version 0x0304 with body 20..23 (sum 0x86,
// stored 4), driver 0 body 30..32 (sum 0x93, stored 4), driver 1 body 40..48
// (sum 0x264, stored 12).
FixtureSources Sources(bool a_Driver0, bool a_Driver1, bool a_Firmware2)
{
    FixtureSources sources;
    sources.m_Image = Pattern(5, 0x01);
    sources.m_Firmware1 = FirmwareFile(0x0203, Pattern(6, 0x10));
    if (a_Firmware2)
        sources.m_Firmware2 = FirmwareFile(0x0304, Pattern(4, 0x20));
    if (a_Driver0)
        sources.m_Driver0 = DriverFile(Pattern(3, 0x30));
    if (a_Driver1)
        sources.m_Driver1 = DriverFile(Pattern(9, 0x40));
    return sources;
}

struct Field {
    int offset;
    int size;
    quint32 value;
};

// Builds the 148 bytes in front of the parts: a fixed head of 108 bytes and two table entries of
// 20 each. Bytes that no field names stay zero, so comparing the whole head also catches a stray
// write.
QByteArray ExpectedHead(const std::vector<Field>& a_Fields)
{
    QByteArray head(148, '\0');
    head.replace(0, 9, "ostrel-zk");
    for (const Field& f : a_Fields)
        for (int i = 0; i < f.size; ++i)
            head[f.offset + i] = char((f.value >> (8 * i)) & 0xFF);
    return head;
}

QByteArray Hex(const char* a_Text)
{
    return QByteArray::fromHex(QByteArray(a_Text).replace(' ', ""));
}

// Stored parts are filled with zeros to a multiple of four, which leaves the byte sum unchanged.
// The stored length includes the zeros: the 9 bytes of driver 1 are stored as 12.
const QByteArray kImage = Hex("0102030405 000000");
const QByteArray kFirmware1 = Hex("101112131415 0000");
const QByteArray kFirmware2 = Hex("20212223");
const QByteArray kDriver0 = Hex("303132 00");
const QByteArray kDriver1 = Hex("404142434445464748 000000");

struct GoldenCase {
    const char* name;
    FixtureSources sources;
    std::vector<Field> fields;
    QByteArray parts;
};

std::vector<GoldenCase> GoldenCases()
{
    // Version at 16, entry count at 100, table offset at 104, and the image's offset, length and
    // sum at 20, 24 and 32. No choice of drivers or firmware below changes these.
    const std::vector<Field> constant = {{16, 4, 2}, {100, 4, 2}, {104, 4, 108}, {20, 4, 148}, {24, 4, 8},
                                         {32, 4, 15}};
    auto with = [&](std::vector<Field> a_More) {
        std::vector<Field> all = constant;
        all.insert(all.end(), a_More.begin(), a_More.end());
        return all;
    };
    // A part's fields start at 60 for firmware 1, 80 for firmware 2, and 108 and 128 for the
    // drivers: the offset, then the length 4, the tag 8 and the sum 12 bytes further on. In the
    // file the drivers follow the image and the firmwares come last, so with both drivers the
    // offsets run 148 + 8 = 156, 160, 172 and 180. A missing driver keeps its entry, zeroed, and
    // the other stays in its own slot.
    return {
        {"no ports used", Sources(false, false, true),
         with({{60, 4, 156}, {64, 4, 8}, {68, 2, 0x0203}, {72, 4, 0x6F},
               {80, 4, 164}, {84, 4, 4}, {88, 2, 0x0304}, {92, 4, 0x86}}),
         kImage + kFirmware1 + kFirmware2},
        {"two ports used", Sources(true, true, true),
         with({{108, 4, 156}, {112, 4, 4}, {120, 4, 0x93},
               {128, 4, 160}, {132, 4, 12}, {140, 4, 0x264},
               {60, 4, 172}, {64, 4, 8}, {68, 2, 0x0203}, {72, 4, 0x6F},
               {80, 4, 180}, {84, 4, 4}, {88, 2, 0x0304}, {92, 4, 0x86}}),
         kImage + kDriver0 + kDriver1 + kFirmware1 + kFirmware2},
        {"firmware 1 only", Sources(true, false, false),
         with({{108, 4, 156}, {112, 4, 4}, {120, 4, 0x93},
               {60, 4, 160}, {64, 4, 8}, {68, 2, 0x0203}, {72, 4, 0x6F}}),
         kImage + kDriver0 + kFirmware1},
        {"both firmwares, second port only", Sources(false, true, true),
         with({{128, 4, 156}, {132, 4, 12}, {140, 4, 0x264},
               {60, 4, 168}, {64, 4, 8}, {68, 2, 0x0203}, {72, 4, 0x6F},
               {80, 4, 176}, {84, 4, 4}, {88, 2, 0x0304}, {92, 4, 0x86}}),
         kImage + kDriver1 + kFirmware1 + kFirmware2},
    };
}

class LoaderPackageFiles : public ::testing::Test {
protected:
    QString Write(const QByteArray& a_Bytes)
    {
        const QString path = m_Dir.filePath(QStringLiteral("p%1.zk").arg(m_Count++));
        // EXPECT, because ASSERT returns without a value and cannot be used in a function
        // returning QString.
        EXPECT_TRUE(WriteFile(path, a_Bytes));
        return path;
    }

    QTemporaryDir m_Dir;
    int m_Count = 0;
};

// Overwrites one header field in place, lowest byte first; a_At + 3 must lie inside the array.
void PutU32(QByteArray& a_Bytes, int a_At, quint32 a_Value)
{
    for (int i = 0; i < 4; ++i)
        a_Bytes[a_At + i] = char((a_Value >> (8 * i)) & 0xFF);
}

} // namespace

TEST(LoaderPackageBytes, FixturePackagesAreLaidOutFieldByField)
{
    for (const GoldenCase& c : GoldenCases()) {
        const QByteArray package = BuildPackage(c.sources);
        EXPECT_EQ(package.left(148).toHex(' '), ExpectedHead(c.fields).toHex(' ')) << c.name;
        EXPECT_EQ(package.mid(148).toHex(' '), c.parts.toHex(' ')) << c.name;
    }
}

TEST_F(LoaderPackageFiles, TheReaderReadsTheFixturesBack)
{
    for (const GoldenCase& c : GoldenCases()) {
        const QByteArray bytes = BuildPackage(c.sources);
        CPackageReader reader;
        ASSERT_EQ(reader.Open(Write(bytes)), CPackageReader::Status::Ok) << c.name;
        EXPECT_EQ(reader.Version(), 2u);
        QByteArray image(int(reader.Image().m_Length), '\0');
        ASSERT_TRUE(reader.ReadAt(reader.Image().m_Offset, image.data(), image.size()));
        EXPECT_EQ(image, kImage) << c.name;
        EXPECT_EQ(reader.Image().m_ByteSum, 15u);
        // The search starts behind the header, where the parts are, so header bytes cannot match
        // by chance.
        EXPECT_EQ(reader.Firmware(1).m_Offset, bytes.indexOf(kFirmware1, 148)) << c.name;
        EXPECT_EQ(reader.GuiVersion(1), 0x0203);
        // Absent firmware reads as version 0 and length 0, and an absent driver as an entry of
        // length 0, since the table still holds two entries.
        EXPECT_EQ(reader.GuiVersion(2), c.sources.m_Firmware2 ? 0x0304 : 0) << c.name;
        EXPECT_EQ(reader.Firmware(2).m_Length, c.sources.m_Firmware2 ? 4u : 0u) << c.name;
        ASSERT_EQ(reader.Entries().size(), 2);
        EXPECT_EQ(reader.Entries()[0].m_Length, c.sources.m_Driver0 ? 4u : 0u) << c.name;
        EXPECT_EQ(reader.Entries()[1].m_ByteSum, c.sources.m_Driver1 ? 0x264u : 0u) << c.name;
        EXPECT_EQ(reader.Entries()[0].m_Tag, 0) << c.name;
        EXPECT_EQ(reader.SecondDriverPresent(), bool(c.sources.m_Driver1)) << c.name;
    }
}

// With no drivers, firmware 1 comes directly behind the image, at 148 + 1004 = 1152, so its offset
// must count the padding bytes.
TEST(LoaderPackageBytes, AnImageOf1001BytesIsStoredAs1004AndTheNextPartFollows)
{
    FixtureSources sources = Sources(false, false, false);
    sources.m_Image = Pattern(1001);
    const QByteArray package = BuildPackage(sources);
    CPackageReader reader;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.zk"));
    ASSERT_TRUE(WriteFile(path, package));
    ASSERT_EQ(reader.Open(path), CPackageReader::Status::Ok);
    EXPECT_EQ(reader.Image().m_Length, 1004u);
    EXPECT_EQ(reader.Firmware(1).m_Offset, 148u + 1004u);
}

TEST_F(LoaderPackageFiles, FieldsPointingOutsideTheFileAreRefused)
{
    // The image starts at 148, so a length of 37 ends at 185 and is refused, while 36 ends at 184
    // and is accepted, although it then covers the other parts: overlap is no error. Offset
    // 0xFFFFFFF8 plus length 8 is 2^32, which would be 0 in 32 bits. Firmware 1 at 172 with length
    // 13 also ends at 185, and two table entries from 170 end at 210.
    const QByteArray good = BuildPackage(Sources(true, true, true)); // 184 bytes
    const struct {
        const char* name;
        int at;
        quint32 value;
        CPackageReader::Status status;
    } cases[] = {
        {"image length past the end", 24, 37, CPackageReader::Status::Damaged},
        {"image offset wrapping 32 bits", 20, 0xFFFFFFF8u, CPackageReader::Status::Damaged},
        {"firmware 1 past the end", 64, 13, CPackageReader::Status::Damaged},
        {"firmware 2 past the end", 80, 184, CPackageReader::Status::Damaged},
        {"driver entry past the end", 128, 180, CPackageReader::Status::Damaged},
        {"entry count the file cannot hold", 100, 0x10000000u, CPackageReader::Status::Damaged},
        {"entry table running past the end", 104, 170, CPackageReader::Status::Damaged},
        {"version 3", 16, 3, CPackageReader::Status::BadVersion},
        {"version 0", 16, 0, CPackageReader::Status::BadVersion},
        {"image ending exactly at the end", 24, 36, CPackageReader::Status::Ok},
    };
    for (const auto& c : cases) {
        // A fresh copy per case, so one damaged field is judged at a time.
        QByteArray bytes = good;
        PutU32(bytes, c.at, c.value);
        CPackageReader reader;
        EXPECT_EQ(reader.Open(Write(bytes)), c.status) << c.name;
    }
}

TEST_F(LoaderPackageFiles, ShortOrMissingFilesAreRefused)
{
    const QByteArray good = BuildPackage(Sources(false, false, false));
    CPackageReader reader;
    // 19 bytes cut the version field at 16 short, and 107 are one less than a version 2 head. A
    // file that is missing has a status of its own.
    EXPECT_EQ(reader.Open(Write(good.left(19))), CPackageReader::Status::Damaged);
    EXPECT_EQ(reader.Open(Write(good.left(107))), CPackageReader::Status::Damaged);
    EXPECT_EQ(reader.Open(m_Dir.filePath(QStringLiteral("missing.zk"))), CPackageReader::Status::CannotOpen);
    EXPECT_EQ(reader.Open(QString()), CPackageReader::Status::CannotOpen);
}

// The version 1 header is 20 bytes shorter, the size of one part's fields, as it has none for a
// second firmware. The image begins at 88 + 20 = 108; the driver's 3 bytes are stored as 4, which
// puts the firmware at 116.
TEST_F(LoaderPackageFiles, AVersion1PackageKeepsOneFirmwareAndItsTableAt80)
{
    // Header of 88 bytes, one entry at 88, image at 108, driver at 112,
    // firmware at 116.
    const QByteArray bytes = BuildVersion1Package(Pattern(4), Pattern(3), 9, Pattern(8));
    CPackageReader reader;
    ASSERT_EQ(reader.Open(Write(bytes)), CPackageReader::Status::Ok);
    EXPECT_EQ(reader.Image().m_Offset, 108u);
    EXPECT_EQ(reader.GuiVersion(1), 9);
    EXPECT_EQ(reader.GuiVersion(2), 0);
    EXPECT_FALSE(reader.OffersFirmwareFields(2));
    EXPECT_EQ(reader.Firmware(1).m_Offset, 116u);
    EXPECT_EQ(reader.Firmware(2).m_Length, 8u); // the capacity check's length for any model
    ASSERT_EQ(reader.Entries().size(), 1);
    EXPECT_EQ(reader.Entries()[0].m_Offset, 112u);
    EXPECT_EQ(reader.Entries()[0].m_Length, 4u);
    EXPECT_FALSE(reader.SecondDriverPresent());
}

TEST_F(LoaderPackageFiles, ATagWithoutFirmwareOffersNoVersion)
{
    // As an older writer left it: no model-2 firmware, but model 1's tag at 88.
    QByteArray bytes = BuildPackage(Sources(false, false, false));
    // Sets the low byte of the tag at 80 + 8 while the length stays 0; the length decides whether
    // a version is offered.
    bytes[88] = 0x03;
    CPackageReader reader;
    ASSERT_EQ(reader.Open(Write(bytes)), CPackageReader::Status::Ok);
    EXPECT_EQ(reader.GuiVersion(2), 0);
}

TEST_F(LoaderPackageFiles, OneEntryNeverCountsASecondDriver)
{
    QByteArray bytes = BuildPackage(Sources(true, true, false));
    // Lowers the count alone: the second entry and its driver are still in the file, but are no
    // longer read as part of the table.
    PutU32(bytes, 100, 1);
    CPackageReader reader;
    ASSERT_EQ(reader.Open(Write(bytes)), CPackageReader::Status::Ok);
    EXPECT_EQ(reader.Entries().size(), 1);
    EXPECT_FALSE(reader.SecondDriverPresent());
}

// Model 2 takes at most 131072 - 16 = 131056 bytes, so 131057 is the first length refused. Model 1
// takes 106496 - 16 = 106480, less 1024 for each kilobyte counted for the firmware, and a second
// driver costs 6144 more. In 32 bits 0xFFFFFF00 + 256 and 0xFFFFFFF8 + 16 would wrap to 0 and 8
// and look like a fit.
TEST(LoaderPackageCapacity, FollowsTheMemoryOfEachModel)
{
    const struct {
        int model;
        quint32 firmware;
        quint32 image;
        bool secondDriver;
        Capacity expected;
    } cases[] = {
        {2, 0, 131056, false, Capacity::Fits},
        {2, 0, 131057, false, Capacity::TooLarge},
        {2, 50000, 131056, true, Capacity::Fits}, // model 2 ignores firmware and drivers
        {1, 0, 106480, false, Capacity::Fits},
        {1, 0, 106481, false, Capacity::TooLarge},
        {1, 767, 106480 - 1024, false, Capacity::Fits}, // k = 1
        {1, 767, 106481 - 1024, false, Capacity::TooLarge},
        {1, 768, 106480 - 2048, false, Capacity::Fits}, // k = 2
        {1, 768, 106481 - 2048, false, Capacity::TooLarge},
        {1, 1024, 106480 - 1024, false, Capacity::Fits}, // k = 1
        {1, 1025, 106481 - 2048, false, Capacity::TooLarge}, // k = 2
        {1, 0, 106480 - 6144, true, Capacity::Fits},
        {1, 0, 106481 - 6144, true, Capacity::TooLarge},
        {1, 0xFFFFFF00u, 0, false, Capacity::TooLarge}, // no overflow into a fit
        {2, 0, 0xFFFFFFF8u, false, Capacity::TooLarge},
        {0, 0, 0, false, Capacity::UnknownModel},
        {3, 0, 0, false, Capacity::UnknownModel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckPackageCapacity(c.model, c.firmware, c.image, c.secondDriver), c.expected)
            << "model " << c.model << " firmware " << c.firmware << " image " << c.image;
}
