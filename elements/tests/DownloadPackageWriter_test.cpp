/*
 * Packs small source files from a temporary folder into a download package and checks the bytes
 * that come out. Each test writes its parts with Put, enters their paths in m_Sources, calls Write
 * and reads the result back through Package. The parts are stored in the order image, drivers,
 * firmwares, each padded with zeros to a multiple of four, and the fixed header records their
 * offsets, lengths and sums. Failed builds are checked for their return value, for leftover files
 * and, in one case, for the reported message.
 */
#include "CDownloadPackageWriter.h"
#include "CRecordingMessageSink.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// A firmware or driver file: 16 header bytes with a_Tag at offset 8, then the
// payload that goes into the package.
QByteArray WithHeader(quint16 a_Tag, const QByteArray& a_Payload)
{
    QByteArray bytes(16, '\0');
    // Little-endian, so the tag 0x1234 lies in the file as 34 12 and appears in the same order in
    // the package.
    qToLittleEndian<quint16>(a_Tag, bytes.data() + 8);
    return bytes + a_Payload;
}

DWORD U32(const QByteArray& a_Bytes, int a_Offset)
{
    return qFromLittleEndian<quint32>(a_Bytes.constData() + a_Offset);
}

WORD U16(const QByteArray& a_Bytes, int a_Offset)
{
    return qFromLittleEndian<quint16>(a_Bytes.constData() + a_Offset);
}

// Gives each test its own folder, so packages and sources of one test cannot be seen by another.
// Source paths that a test leaves unset stay empty and mean that the part is not wanted.
class PackageWriterTest : public ::testing::Test
{
protected:
    // Returns the full path for direct use in m_Sources. The file is closed when the function
    // returns, so its bytes are on disk before the writer opens it.
    QString Put(const QString& a_Name, const QByteArray& a_Bytes)
    {
        const QString path = m_Dir.filePath(a_Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(a_Bytes);
        return path;
    }

    // A package that does not exist reads as an empty array, so comparisons fail in that case
    // instead of stopping the test.
    QByteArray Package() const
    {
        QFile file(PackagePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString PackagePath() const { return m_Dir.filePath(QStringLiteral("Line1.zk")); }

    BOOL Write() { return CDownloadPackageWriter::WriteDownloadPackage(PackagePath(), m_Sources); }

    QTemporaryDir m_Dir;
    PackageSources m_Sources;
    CRecordingMessageSink m_Sink;
    // Must come after m_Sink: it is built from that sink's address and has to be destroyed before
    // it.
    CScopedMessageSink m_Scope{&m_Sink};
};

// Checked by hand against the package layout: a 5-byte image and a firmware
// of 2 payload bytes with version 0x1234, no driver, no second firmware.
TEST_F(PackageWriterTest, GoldenBytesOfImageAndOneFirmware)
{
    m_Sources.m_ImagePath = Put("Line1.bin~", QByteArray::fromHex("0102030405"));
    m_Sources.m_FirmwarePaths[0] = Put("fw1.bin", WithHeader(0x1234, QByteArray::fromHex("aabb")));
    ASSERT_EQ(Write(), 1);

    // The parts start at 148, which is 108 header bytes plus two driver entries of 20. The 5-byte
    // image is padded to 8, putting the firmware at 156 = 0x9c. Sums add the payload bytes, and
    // zero padding leaves them unchanged: 1+2+3+4+5 = 15 and 0xaa + 0xbb = 0x165.
    const QByteArray expected = QByteArray::fromHex(
        "6f737472656c2d7a6b00" "0000" "00000000" "02000000"  // magic, 0, 0, 0, version 2
        "94000000" "08000000" "00000000" "0f000000"          // image at 148, 8 long, tag 0, sum 15
        "000000000000000000000000000000000000000000000000"   // reserved
        "9c000000" "04000000" "3412" "0000" "65010000" "00000000"  // firmware 1 at 156, 4, 0x1234, sum 0x165
        "00000000" "00000000" "0000" "0000" "00000000" "00000000"  // no firmware 2
        "02000000" "6c000000"                                // 2 entries at 108
        "0000000000000000000000000000000000000000"           // entry 0 empty
        "0000000000000000000000000000000000000000"           // entry 1 empty
        "0102030405000000"                                   // image, padded
        "aabb0000");                                         // firmware 1, padded
    EXPECT_EQ(Package().toHex(), expected.toHex());
    EXPECT_TRUE(m_Sink.m_Messages.isEmpty());
}

TEST_F(PackageWriterTest, PartsFollowEachOtherPaddedAndSummed)
{
    // A 1001-byte image is stored 1004 long; both drivers and both firmwares follow.
    m_Sources.m_ImagePath = Put("Line1.bin~", QByteArray(1001, '\x01'));
    m_Sources.m_DriverPaths[0] = Put("p_0.bin", WithHeader(0x7777, QByteArray(6, '\x02')));
    m_Sources.m_DriverPaths[1] = Put("p_1.bin", WithHeader(0x7777, QByteArray(8, '\x03')));
    m_Sources.m_FirmwarePaths[0] = Put("fw1.bin", WithHeader(0x0102, QByteArray(3, '\xff')));
    m_Sources.m_FirmwarePaths[1] = Put("fw2.bin", WithHeader(0x0203, QByteArray(4, '\x10')));
    ASSERT_EQ(Write(), 1);
    const QByteArray p = Package();

    // m_OffsetAt and m_SumAt are positions of fields in the package header, while m_Offset,
    // m_Length and m_Sum are the values expected there. The length field lies 4 bytes after the
    // offset field.
    struct Part { const char* m_Name; int m_OffsetAt; DWORD m_Offset; DWORD m_Length; int m_SumAt; DWORD m_Sum; };
    // Each offset is the previous one plus the padded length: 148 + 1004 = 1152, then 1160, 1168,
    // 1172 and the end at 1176. The 16 header bytes of drivers and firmwares are not stored, so a
    // 6-byte driver payload becomes 8 bytes.
    const Part parts[] = {
        {"image", 20, 148, 1004, 32, 1001},
        {"driver 0", 108, 1152, 8, 120, 12},
        {"driver 1", 128, 1160, 8, 140, 24},
        {"firmware 1", 60, 1168, 4, 72, 3 * 0xff},
        {"firmware 2", 80, 1172, 4, 92, 0x40},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.m_Name);
        EXPECT_EQ(U32(p, part.m_OffsetAt), part.m_Offset);
        EXPECT_EQ(U32(p, part.m_OffsetAt + 4), part.m_Length);
        EXPECT_EQ(U32(p, part.m_SumAt), part.m_Sum);
    }
    EXPECT_EQ(p.size(), 1176);
    EXPECT_EQ(U16(p, 28), 0) << "the image's tag is never taken from the file";
    EXPECT_EQ(U16(p, 116), 0) << "nor a driver's";
    EXPECT_EQ(U16(p, 68), 0x0102);
    EXPECT_EQ(U16(p, 88), 0x0203);
    EXPECT_EQ(p.mid(1152, 8), QByteArray::fromHex("0202020202020000"));
}

TEST_F(PackageWriterTest, OnlyTheSecondDriverLeavesTheFirstEntryEmpty)
{
    m_Sources.m_ImagePath = Put("Line1.bin~", QByteArray(4, '\x01'));
    m_Sources.m_DriverPaths[1] = Put("p_1.bin", WithHeader(0, QByteArray(4, '\x03')));
    m_Sources.m_FirmwarePaths[0] = Put("fw1.bin", WithHeader(1, QByteArray(4, '\x05')));
    ASSERT_EQ(Write(), 1);
    const QByteArray p = Package();
    // Driver entries are tied to their index and do not move up. Entry 0 stays zero, entry 1
    // points to 148 + 4 = 152, and the firmware follows at 156.
    EXPECT_EQ(p.mid(108, 20), QByteArray(20, '\0'));
    EXPECT_EQ(U32(p, 128), 152u);
    EXPECT_EQ(U32(p, 60), 156u);
}

// The firmware faults: a missing second firmware must not borrow the first
// one's version, and a firmware with nothing behind its header is no part.
TEST_F(PackageWriterTest, MissingOrEmptyFirmwareIsLeftOutWithTagZero)
{
    m_Sources.m_ImagePath = Put("Line1.bin~", QByteArray(4, '\x01'));
    m_Sources.m_FirmwarePaths[0] = Put("fw1.bin", WithHeader(0x0105, QByteArray(4, '\x05')));
    ASSERT_EQ(Write(), 1);
    QByteArray p = Package();
    EXPECT_EQ(p.mid(80, 16), QByteArray(16, '\0')) << "offset, length, tag and sum of firmware 2";

    // Only the 16 header bytes exist here. The tag 0x0999 must not show up in the package, since
    // the part counts as absent.
    m_Sources.m_FirmwarePaths[1] = Put("fw2.bin", WithHeader(0x0999, QByteArray()));
    ASSERT_EQ(Write(), 1);
    p = Package();
    EXPECT_EQ(p.mid(80, 16), QByteArray(16, '\0'));
    EXPECT_EQ(p.size(), 148 + 4 + 4);
}

TEST_F(PackageWriterTest, FailedBuildLeavesNoPackage)
{
    const QString image = Put("Line1.bin~", QByteArray(4, '\x01'));
    const QString firmware = Put("fw1.bin", WithHeader(1, QByteArray(4, '\x05')));
    struct Case { const char* m_Name; PackageSources m_Sources; };
    const Case cases[] = {
        {"image missing", {m_Dir.filePath("none.bin~"), {}, {firmware, {}}}},
        {"driver missing", {image, {m_Dir.filePath("none_0.bin"), {}}, {firmware, {}}}},
        {"first firmware missing", {image, {}, {m_Dir.filePath("none.bin"), {}}}},
        {"second firmware missing", {image, {}, {firmware, m_Dir.filePath("none2.bin")}}},
        {"firmware shorter than its header", {image, {}, {Put("short.bin", QByteArray(15, '\0')), {}}}},
    };
    // Every case first builds a good package, so the failing build that follows has an old file it
    // must remove. Without that step, the check for a missing package would also pass if the
    // writer never touched an existing one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        m_Sources = {image, {}, {firmware, {}}};
        ASSERT_EQ(Write(), 1);
        m_Sources = c.m_Sources;
        EXPECT_EQ(Write(), 0);
        EXPECT_FALSE(QFile::exists(PackagePath())) << "neither a partial nor the previous build's package";
        // The trailing star also matches names formed by adding to the package name, such as a
        // temporary file next to it.
        EXPECT_EQ(QDir(m_Dir.path()).entryList({"*.zk*"}, QDir::Files).size(), 0) << "no temporary file left";
    }
}

TEST_F(PackageWriterTest, UnwritableFolderIsReported)
{
    m_Sources.m_ImagePath = Put("Line1.bin~", QByteArray(4, '\x01'));
    // The sources are usable here apart from the firmware that is not set, and the target's folder
    // does not exist. The writer is called directly because Write is bound to PackagePath.
    const BOOL result = CDownloadPackageWriter::WriteDownloadPackage(m_Dir.filePath("missing/Line1.zk"), m_Sources);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_Sink.Texts(), QStringList{"Create Compile File Failed!"});
}

} // namespace
