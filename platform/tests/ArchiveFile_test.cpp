#include "ArchiveTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Archives over files read and write in blocks of their own. Whatever the
// block boundaries, a file must hold the bytes an archive over memory holds,
// read back the same values with the same bytes left, and fail on a cut file
// exactly where memory fails.

namespace {

// A run of numbered DWORDs, then a string of a_StringLength characters, then
// one more DWORD.
struct Payload
{
    const char* name;
    int dwords;
    int stringLength;
};

// Within one block; ending on a block boundary; small values across blocks; a
// string longer than a block; a string across a boundary.
const Payload kPayloads[] = {
    {"small", 3, 10},
    {"one block", 16382, 0},
    {"across blocks", 40000, 0},
    {"long string", 2, 40000},
    {"string across a boundary", 16380, 100},
};

QString Text(int a_Length)
{
    QString text;
    for (int i = 0; i < a_Length; ++i)
        text.append(QChar(char16_t(0x4E00 + i % 0x5000)));
    return text;
}

void WritePayload(CArchive& ar, const Payload& a_Payload)
{
    for (int i = 0; i < a_Payload.dwords; ++i)
        ar << DWORD(i * 7);
    ar << Text(a_Payload.stringLength) << DWORD(0xC0FFEE);
}

// Reads the payload from its DWORD a_From on.
void ReadPayload(CArchive& ar, const Payload& a_Payload, int a_From = 0)
{
    for (int i = a_From; i < a_Payload.dwords; ++i) {
        DWORD value = 0;
        ar >> value;
        ASSERT_EQ(value, DWORD(i * 7)) << "value " << i;
    }
    QString text;
    DWORD last = 0;
    ar >> text >> last;
    EXPECT_EQ(text, Text(a_Payload.stringLength));
    EXPECT_EQ(last, DWORD(0xC0FFEE));
}

class ArchiveFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.isValid()); }

    QString Write(const QByteArray& a_Bytes)
    {
        const QString path = m_Folder.filePath(QStringLiteral("file%1").arg(++m_Files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(a_Bytes);
        return path;
    }

    QByteArray StoreToFile(const std::function<void(CArchive&)>& a_Write)
    {
        const QString path = m_Folder.filePath(QStringLiteral("stored%1").arg(++m_Files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        CArchive ar(&file, CArchive::store);
        a_Write(ar);
        ar.Close();
        file.close();
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    static CArchiveException::Cause LoadFileFailure(const QString& a_Path,
                                                    const std::function<void(CArchive&)>& a_Read)
    {
        QFile file(a_Path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        try {
            CArchive ar(&file, CArchive::load);
            a_Read(ar);
        } catch (const CArchiveException& e) {
            return e.m_cause;
        }
        return CArchiveException::none;
    }

    QTemporaryDir m_Folder;
    int m_Files = 0;
};

TEST_F(ArchiveFileTest, FilesHoldAndReadBackTheBytesOfMemory)
{
    for (const Payload& payload : kPayloads) {
        SCOPED_TRACE(payload.name);
        const auto write = [&](CArchive& ar) { WritePayload(ar, payload); };
        const QByteArray bytes = StoreArchive(write);
        ASSERT_EQ(StoreToFile(write), bytes);

        // A closed archive leaves the file where it stopped reading, for the
        // next reader to go on.
        QFile file(Write(bytes));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        {
            CArchive ar(&file, CArchive::load);
            EXPECT_EQ(ar.BytesLeft(), bytes.size());
            DWORD first = 1;
            ar >> first;
            EXPECT_EQ(first, 0u);
            EXPECT_EQ(ar.BytesLeft(), bytes.size() - 4);
            ar.Close();
        }
        EXPECT_EQ(file.pos(), 4);
        CArchive ar(&file, CArchive::load);
        ReadPayload(ar, payload, 1);
        EXPECT_EQ(ar.BytesLeft(), 0);
    }
}

// Cut in the DWORDs, on and around the first block boundary, in the string's
// length prefix, in its characters, and one byte short of the end.
TEST_F(ArchiveFileTest, CutFilesFailWhereMemoryFails)
{
    const Payload payload{"cut", 16383, 3000};
    const QByteArray bytes = StoreArchive([&](CArchive& ar) { WritePayload(ar, payload); });
    const auto read = [&](CArchive& ar) { ReadPayload(ar, payload); };
    const qsizetype stringStart = 4 * qsizetype(payload.dwords);
    const qsizetype cuts[] = {10, 65535, 65536, 65537, stringStart + 2, stringStart + 4000, bytes.size() - 1};
    for (const qsizetype cut : cuts) {
        SCOPED_TRACE(cut);
        const QByteArray cutBytes = bytes.left(cut);
        EXPECT_EQ(LoadFailure(cutBytes, read), CArchiveException::endOfFile);
        EXPECT_EQ(LoadFileFailure(Write(cutBytes), read), CArchiveException::endOfFile);
    }
    EXPECT_EQ(LoadFileFailure(Write(bytes), read), CArchiveException::none);

    // A length the rest of the file cannot hold is refused before the read.
    const QByteArray promise = Hex("fffeff ff ffff 00000100") + QByteArray(70000, 'a');
    EXPECT_EQ(LoadFileFailure(Write(promise), [](CArchive& ar) { ar.ReadString(); }),
              CArchiveException::endOfFile);
}

} // namespace
