/*
 * Compiles small projects built in memory and compares the resulting download image with bytes
 * worked out by hand. Helpers read the section table that follows the image header and cut out
 * single sections, while WalkImage follows the offsets through frames, elements, texts and glyphs
 * and collects structural errors. The tests therefore assert that the walk is Ok before they use
 * the offsets it found. The last tests go through CompileToFile instead, with a scoped message
 * sink catching what would be reported to the user.
 */
#include "CHMIFrame.h"
#include "CLedGE.h"
#include "CPictureGE.h"
#include "CRecordingMessageSink.h"
#include "CStaticText.h"
#include "CompileToFile.h"
#include "ImageTestProject.h"
#include "ImageWalker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

// Expected bytes are written out by hand from the image layout.

namespace {

// The header takes 24 bytes: size at 12, byte sum at 16 and this table offset at 20. Seven 4-byte
// section offsets follow, so the first section begins at 24 + 7 * 4 = 52.
constexpr quint32 kTable = 24;

QByteArray LE32(quint32 a_Value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(a_Value, bytes.data());
    return bytes;
}

// Returns the section's absolute offset in the image. Offset 0 marks a section that was not
// written, so check for it before using the result as a position.
quint32 Section(const QByteArray& a_Image, int a_Index)
{
    return ImageU32(a_Image, kTable + 4 * a_Index);
}

// The table holds no lengths, so a section ends where the next written one starts, or at the end
// of the image. Absent sections are skipped: with section 2 at 0, section 1 ends at the start of
// section 3. This relies on the sections lying in index order and on the requested one being
// present.
QByteArray SectionBytes(const QByteArray& a_Image, int a_Index)
{
    const quint32 start = Section(a_Image, a_Index);
    quint32 end = quint32(a_Image.size());
    for (int j = a_Index + 1; j < 7; ++j) {
        if (Section(a_Image, j) != 0) {
            end = Section(a_Image, j);
            break;
        }
    }
    return a_Image.mid(start, end - start);
}

TEST(DownloadImage, EmptyProjectGivesHeaderTableAndTheWritersSections)
{
    CImageTestProject project;
    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();

    // "Ostrel", its terminator, the reserved byte, version 1, size, sum, 24
    EXPECT_EQ(image.left(12), QByteArray("Ostrel\0\0\x01\0\0\0", 12));
    EXPECT_EQ(image.mid(20, 4), HexBytes("18000000"));
    EXPECT_EQ(ImageU32(image, 12), quint32(image.size()));
    quint32 sum = 0;
    // The sum leaves out the 24 header bytes, which contain the sum itself, but includes the
    // section table. The bytes are added unsigned; a signed char would subtract for values from
    // 0x80 up.
    for (qsizetype i = 24; i < image.size(); ++i)
        sum += quint8(image.at(i));
    EXPECT_EQ(ImageU32(image, 16), sum);

    EXPECT_EQ(Section(image, 0), 52u);
    // No section 2 is written here, so its table entry stays 0 while the other six get offsets
    // that are multiples of four.
    EXPECT_EQ(Section(image, 2), 0u);
    for (const int i : {0, 1, 3, 4, 5, 6}) {
        EXPECT_NE(Section(image, i), 0u) << i;
        EXPECT_EQ(Section(image, i) % 4, 0u) << i;
    }
    // system parameters of a new project (56 bytes), then empty tables
    EXPECT_EQ(SectionBytes(image, 0),
              HexBytes("01000000 0100 0000 0300 01 00 ff00 0000")
                  + HexBytes("df1c0000").repeated(8) + HexBytes("00000000 0100 0000"));
    EXPECT_EQ(SectionBytes(image, 1), HexBytes("00000000"));
    EXPECT_EQ(SectionBytes(image, 3), HexBytes("00000000"));
    EXPECT_EQ(SectionBytes(image, 4), HexBytes("00000000"));
    EXPECT_EQ(SectionBytes(image, 6), HexBytes("00000000"));
    // events: no items, pop-up on, alarm frame 0 (no frames), the digit glyphs
    const QByteArray events = SectionBytes(image, 5);
    EXPECT_EQ(events.left(8), HexBytes("00000000 0100 0000"));
    // The offset at byte 8 of the events points straight behind this 12-byte block, where a text
    // record (type byte 6) spells the 15 digit glyphs.
    EXPECT_EQ(ImageU32(events, 8), Section(image, 5) + 12);
    EXPECT_EQ(ImageU8(image, Section(image, 5) + 12), 6);
    EXPECT_EQ(walk.m_Texts.size(), 1);
    EXPECT_EQ(walk.m_Glyphs.size(), 15);  // "0123456789:.-/ "
}

// Port 1 is used and port 0 is not, yet the list has one slot, directly after the count. The
// offset therefore sits at ports + 4, the 36-byte record at ports + 8, and section 3 follows at
// ports + 44 because section 2 is absent.
TEST(DownloadImage, OnlySerialPortOneUsedGivesOneSlotToItsRecord)
{
    CImageTestProject project;
    project.Project().m_PortCom[1].m_Used = 1;
    const QByteArray image = project.Compile();
    ASSERT_TRUE(WalkImage(image).Ok());
    const quint32 ports = Section(image, 1);
    EXPECT_EQ(ImageU32(image, ports), 1u);
    EXPECT_EQ(ImageU32(image, ports + 4), ports + 8);
    EXPECT_EQ(Section(image, 3), ports + 8 + 36);
}

// Compiling must not depend on what was compiled before. The same project is built again at once,
// and once more after another project has been built and destroyed.
TEST(DownloadImage, TwoBuildsOfOneProjectGiveTheSameBytes)
{
    CImageTestProject project;
    AddGeneratedFrames(project, 3, 12);
    const QByteArray first = project.Compile();
    EXPECT_EQ(project.Compile(), first);
    // a second project built between them does not leak resources across
    {
        CImageTestProject other;
        AddGeneratedFrames(other, 2, 5);
        other.Compile();
    }
    EXPECT_EQ(project.Compile(), first);
}

// One lamp, one dot-font text, one Song-face text and one picture: every
// record byte of the frame and its elements.
TEST(DownloadImage, SmallProjectRecords)
{
    CImageTestProject project;
    auto* item = new CSingleColorBitmapLibItem;
    item->m_Width = 9;
    item->m_Height = 2;
    // Nine columns need two bytes per row, so the two rows take four bytes.
    item->m_Rows = CByteArray(HexBytes("ff01 8000"));
    project.Project().m_BitmapLib.AddItem(item);

    CHMIFrame& frame = project.AddFrame(5);
    frame.SetPrev(4);
    frame.SetNext(6);
    auto* lamp = new CLedGE;
    lamp->m_Flash = 1;
    lamp->m_FlashPeriod = 3;
    project.Add(frame, lamp, 1, 1);
    auto* dot = new CStaticText;
    dot->m_Size = 0;
    dot->SetText(QStringLiteral("OK"));
    project.Add(frame, dot, 20, 0);
    auto* song = new CStaticText;
    song->m_FontName = QStringLiteral("\u5b8b\u4f53");
    song->SetText(QStringLiteral("\u4e2d"));
    project.Add(frame, song, 40, 8);
    auto* picture = new CPictureGE;
    picture->SetLibItemId(1);
    picture->SetWidth(9);
    picture->SetHeight(2);
    project.Add(frame, picture, 100, 40);

    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    ASSERT_EQ(walk.m_Frames.size(), 1);
    const WalkedFrame& f = walk.m_Frames[0];
    ASSERT_EQ(f.m_Elements.size(), 4);
    const quint32 sections = Section(image, 3);
    // The frame section is a count followed by one absolute offset per frame. With a single frame,
    // the frame itself starts at sections + 8.
    EXPECT_EQ(image.mid(sections, 8), HexBytes("01000000") + LE32(f.m_Offset));
    EXPECT_EQ(f.m_Offset, sections + 8);

    // frame header: size 4, screen 0,0 to 191,63, number 5, reserved, previous
    // 4, next 6, 0, four elements; their offsets; types; empty focus list
    QByteArray header = HexBytes("04000000 0000bf3f 0500 0000 0400 0600 0000 0400");
    for (const WalkedElement& e : f.m_Elements)
        header += LE32(e.m_Offset);
    // One 16-bit type per element in drawing order: 0 for the lamp, 2 for both static texts, 7 for
    // the picture. The closing ffff is the end of the empty focus list.
    header += HexBytes("0000 0200 0200 0700 ffff");
    EXPECT_EQ(image.mid(f.m_Offset, header.size()), header);

    // List offsets depend on where shared resources land, so they are taken from the walk and not
    // written by hand. The bytes around them stay fixed.
    auto slot = [](const WalkedElement& e) { return LE32(e.m_Lists[0]); };
    // lamp: 16 x 16 at (1, 1); the panel's bit LW.B 0; flash, period 3
    EXPECT_EQ(image.mid(f.m_Elements[0].m_Offset, 32),
              HexBytes("01011010 01000100 0300ff00f9000100 00000000 01000000") + slot(f.m_Elements[0])
                  + HexBytes("01010300"));
    // "OK" in the 8-dot font: 12 x 8 at (20, 0)
    EXPECT_EQ(image.mid(f.m_Elements[1].m_Offset, 20),
              HexBytes("14001f07 00000000 04000000") + slot(f.m_Elements[1]) + HexBytes("01000000"));
    // the Song face's character, 16 dots high at (40, 8)
    const quint32 songAt = f.m_Elements[2].m_Offset;
    // Rectangles store inclusive corners, so the bottom is 8 + 16 - 1 = 23. The right edge is
    // computed from GetWidth because the character's width depends on the font in use.
    EXPECT_EQ(image.mid(songAt, 4), QByteArray("\x28\x08", 2) + char(40 + song->GetWidth() - 1) + char(23));
    EXPECT_EQ(image.mid(songAt + 4, 8), HexBytes("00000000 04000000"));
    // picture: 9 x 2 at (100, 40), its list, and its one bitmap
    EXPECT_EQ(image.mid(f.m_Elements[3].m_Offset, 16), HexBytes("64286c29 00000000 01000000") + slot(f.m_Elements[3]));
    const quint32 pictureList = f.m_Elements[3].m_Lists[0];
    EXPECT_EQ(pictureList, f.m_Elements[3].m_Offset + 16);
    // The list is a count byte and one 4-byte offset, 5 bytes in all. The bitmap behind it takes
    // 9: a type byte, width and height in 16 bits each, and the four row bytes.
    EXPECT_EQ(image.mid(pictureList, 5 + 9), HexBytes("01") + LE32(pictureList + 5) + HexBytes("01 0900 0200 ff01 8000"));

    // the dot-font text: one TextRecord whose glyph list holds O and K, 6 x 8
    const quint32 textList = f.m_Elements[1].m_Lists[0];
    const quint32 text = ImageU32(image, textList + 1);
    EXPECT_EQ(text, textList + 5);
    // The text record is a type byte 6 and the offset of its glyph list. That list starts right
    // behind it with the count 2, so the two glyph offsets lie at text + 6 and text + 10.
    EXPECT_EQ(image.mid(text, 6), HexBytes("06") + LE32(text + 5) + HexBytes("02"));
    EXPECT_EQ(image.mid(ImageU32(image, text + 6), 3), HexBytes("070608"));
    EXPECT_EQ(image.mid(ImageU32(image, text + 10), 3), HexBytes("070608"));
    // the Song-face character's glyph: as wide as its advance, 16 high
    const quint32 songText = ImageU32(image, f.m_Elements[2].m_Lists[0] + 1);
    // Two hops: the offset at songText + 1 leads to the glyph list, and skipping that list's count
    // byte gives the offset of the first glyph.
    const quint32 songGlyph = ImageU32(image, ImageU32(image, songText + 1) + 1);
    EXPECT_EQ(ImageU8(image, songGlyph), 7);
    EXPECT_EQ(ImageU8(image, songGlyph + 1), song->GetWidth());
    EXPECT_EQ(ImageU8(image, songGlyph + 2), 16);
}

TEST(DownloadImage, LargeProjectIsStructurallySound)
{
    CImageTestProject project;
    AddGeneratedFrames(project, 200, 20);
    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    // Only the first 20 errors are printed, as one bad offset in 4000 elements could produce a
    // flood of them.
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.mid(0, 20).join('\n').toStdString();
    ASSERT_EQ(walk.m_Frames.size(), 200);
    int elements = 0;
    for (const WalkedFrame& frame : walk.m_Frames)
        elements += int(frame.m_Elements.size());
    EXPECT_EQ(elements, 4000);
    EXPECT_EQ(walk.m_Frames.first().m_Number, 1);
    EXPECT_EQ(walk.m_Frames.last().m_Number, 200);
    // sharing keeps the resources few: 10 lamp lists of 20 pictures, three
    // pictures, and the texts the generator repeats
    EXPECT_EQ(walk.m_Bitmaps.size(), 20 + 3);
}

class CompileToFileTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Sink = std::make_unique<CScopedMessageSink>(&m_Messages); }

    QTemporaryDir m_Dir;
    CRecordingMessageSink m_Messages;
    // Declared after m_Messages so that it is destroyed first; the scope holds a pointer to that
    // sink.
    std::unique_ptr<CScopedMessageSink> m_Sink;
};

TEST_F(CompileToFileTest, WritesTheImageBesideTheProjectReplacingTheOldOne)
{
    CImageTestProject project;
    project.Project().SetFilePaths(m_Dir.filePath(QStringLiteral("demo.HPX")));
    AddGeneratedFrames(project, 2, 4);
    const QString imagePath = m_Dir.filePath(QStringLiteral("demo.bin~"));
    ASSERT_EQ(project.Project().GetImagePath(), imagePath);
    {
        QFile old(imagePath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Filler from the old file that survived the build would make the comparison with a fresh
        // compile fail. The inner block closes the file before CompileToFile replaces it.
        old.write(QByteArray(100000, 'x'));
    }
    EXPECT_EQ(CompileToFile(project.Project()), 1);
    QFile file(imagePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), project.Compile());
    EXPECT_TRUE(m_Messages.Texts().isEmpty());
    // The image must be the only file left, which also rules out a forgotten temporary file. The
    // project itself was never saved, so no demo.HPX is expected.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("demo.bin~")});
}

TEST_F(CompileToFileTest, ReportsAFileThatCannotBeCreated)
{
    CImageTestProject project;
    // A plain file stands where the path needs a folder, so creating the image fails whatever
    // rights the test runs with.
    QFile blocker(m_Dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    project.Project().SetFilePaths(m_Dir.filePath(QStringLiteral("not-a-folder/demo.HPX")));
    EXPECT_EQ(CompileToFile(project.Project()), 0);
    EXPECT_EQ(m_Messages.Texts(), QStringList{QStringLiteral("Create Compile File Failed!")});
}

} // namespace
