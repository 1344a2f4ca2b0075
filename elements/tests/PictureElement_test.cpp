#include "ArchiveBytes.h"
#include "BmpFixture.h"
#include "CArchive.h"
#include "CHMIFrame.h"
#include "CPictureGE.h"
#include "ImageTestProject.h"
#include "ImageWalker.h"
#include "PictureLibrary.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A picture whose left column of dots is ink and the rest background.
QByteArray LeftColumnPicture(qint32 a_Width, qint32 a_Height)
{
    BmpSpec bmp;
    bmp.width = a_Width;
    bmp.height = a_Height;
    const int stride = (a_Width + 31) / 32 * 4;
    QByteArray row(stride, '\xFF');
    row[0] = '\x7F';  // dot 0 has colour index 0
    bmp.storedRows = row.repeated(a_Height);
    return MakeBmp(bmp);
}

CPictureGE* Picture(quint32 a_Id, int a_Width, int a_Height)
{
    auto* picture = new CPictureGE;
    picture->SetLibItemId(a_Id);
    picture->SetWidth(a_Width);
    picture->SetHeight(a_Height);
    return picture;
}

class PictureElementTest : public ::testing::Test
{
protected:
    quint32 AddPicture(CImageTestProject& a_Project, const QByteArray& a_Bmp)
    {
        const QString path = m_Folder.Write(QStringLiteral("p%1.bmp").arg(++m_Files), a_Bmp);
        return quint32(LoadBitmapLibFile(a_Project.Project().m_BitmapLib, path));
    }

    BmpFolder m_Folder;
    int m_Files = 0;
};

TEST_F(PictureElementTest, ElementsOfOnePictureShareItsListAndBitmap)
{
    CImageTestProject project;
    AddPicture(project, LeftColumnPicture(8, 1));
    AddPicture(project, LeftColumnPicture(16, 1));
    const quint32 id = AddPicture(project, LeftColumnPicture(40, 20));
    ASSERT_EQ(id, 3u);
    CHMIFrame& frame = project.AddFrame(1);
    project.Add(frame, Picture(id, 40, 20), 100, 40);
    project.Add(frame, Picture(id, 30, 10), 0, 0);
    project.Add(frame, Picture(9, 8, 8), 50, 50);  // not in the library
    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const QList<WalkedElement>& pictures = walk.m_Frames.at(0).m_Elements;

    // 16-byte records: rectangle, no address, bitmap list, no tail
    EXPECT_EQ(image.mid(pictures[0].m_Offset, 12), HexBytes("6428 8b3b 00000000 01000000"));
    EXPECT_EQ(pictures[0].m_Lists, pictures[1].m_Lists);

    // the list follows the first record's 16 bytes; its one entry is the
    // whole 40 x 20 picture
    const quint32 list = pictures[0].m_Lists.at(0);
    EXPECT_EQ(list, pictures[0].m_Offset + 16);
    const quint32 bitmap = ImageU32(image, list + 1);
    EXPECT_EQ(image.mid(bitmap, 6), HexBytes("01 2800 1400 01"));
    EXPECT_EQ(walk.m_Bitmaps.size(), 1);  // pictures 1 and 2 are shown by no element

    // an unknown picture compiles to a list whose entry is 0
    const quint32 missing = pictures[2].m_Lists.at(0);
    EXPECT_EQ(image.mid(missing, 5), HexBytes("01 00000000"));
}

TEST_F(PictureElementTest, CanvasShowsThePictureCutToTheElement)
{
    CImageTestProject project;
    const quint32 id = AddPicture(project, LeftColumnPicture(40, 20));
    std::unique_ptr<CPictureGE> picture(Picture(id, 30, 10));
    QImage canvas(100, 60, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    picture->Draw(painter);
    painter.end();
    const QRgb lcd = qRgb(0x54, 0xBC, 0x0D);
    const QRgb ink = qRgb(0x20, 0x20, 0x20);
    EXPECT_EQ(canvas.pixel(0, 0), ink);        // dot (0, 0): the ink column
    EXPECT_EQ(canvas.pixel(2, 0), lcd);        // dot (1, 0)
    EXPECT_EQ(canvas.pixel(0, 19), ink);       // dot (0, 9): last row shown
    EXPECT_EQ(canvas.pixel(0, 20), qRgb(255, 255, 255));  // nothing below 10 dots
    EXPECT_EQ(canvas.pixel(60, 0), qRgb(255, 255, 255));  // nor right of 30
}

// An element no panel can show whole (a damaged project file) is drawn only
// as far as a panel reaches, dot 255, without an off-screen picture of its
// whole size.
TEST_F(PictureElementTest, CanvasDrawsNoFurtherThanAPanelReaches)
{
    CImageTestProject project;
    const quint32 id = AddPicture(project, LeftColumnPicture(8, 8));
    std::unique_ptr<CPictureGE> picture(Picture(id, 300, 260));
    QImage canvas(2 * 300, 2 * 260, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    picture->Draw(painter);
    painter.end();
    const QRgb lcd = qRgb(0x54, 0xBC, 0x0D);
    const QRgb ink = qRgb(0x20, 0x20, 0x20);
    EXPECT_EQ(canvas.pixel(0, 0), ink);
    EXPECT_EQ(canvas.pixel(2 * 255 + 1, 2 * 255 + 1), lcd);  // dot (255, 255)
    EXPECT_EQ(canvas.pixel(2 * 256, 0), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(0, 2 * 256), qRgb(255, 255, 255));
}

TEST_F(PictureElementTest, ProjectFileKeepsPictureAndDropsUnusedOnes)
{
    CImageTestProject project;
    const quint32 unused = AddPicture(project, LeftColumnPicture(8, 8));
    const quint32 used = AddPicture(project, LeftColumnPicture(16, 8));
    CHMIFrame& frame = project.AddFrame(1);
    CPictureGE& picture = project.Add(frame, Picture(used, 16, 8), 1, 1);
    picture.m_PixelColors = {0x11223344, 0xAABBCCDD};
    const QByteArray file = ProjectFileOf(project.Project());
    EXPECT_TRUE(file.contains(HexBytes("08000000 11223344 aabbccdd")));  // big-endian colours
    EXPECT_EQ(project.Project().m_BitmapLib.FindItem(unused), nullptr);  // dropped by the save

    project.Reopen();
    CWX700Project& reopened = project.Project();
    const auto* read = dynamic_cast<CPictureGE*>(reopened.GetFrameList().GetHead()->GetElementList().GetHead());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetLibItemId(), used);
    EXPECT_EQ(read->m_PixelColors, (QList<quint32>{0x11223344, 0xAABBCCDD}));
    EXPECT_EQ(reopened.m_BitmapLib.m_SingleColorBitmapList.GetCount(), 1);
    EXPECT_EQ(reopened.m_BitmapLib.GetWidth(used), 16u);
}

// The clipboard form: an element record written and read outside a project file.
QByteArray Copy(CGraphElement& a_Element)
{
    return StoreArchive([&](CArchive& ar) { ar.WriteObject(&a_Element); });
}

std::unique_ptr<CGraphElement> Paste(const QByteArray& a_Bytes)
{
    std::unique_ptr<CGraphElement> element;
    LoadArchive(a_Bytes, [&](CArchive& ar) { element = ar.ReadNew<CGraphElement>(); });
    return element;
}

TEST_F(PictureElementTest, ClipboardCarriesThePictureIntoAnotherProject)
{
    QByteArray copied;
    QByteArray orphan;
    {
        CImageTestProject source;
        AddPicture(source, LeftColumnPicture(8, 8));
        const quint32 id = AddPicture(source, LeftColumnPicture(24, 4));
        std::unique_ptr<CPictureGE> picture(Picture(id, 24, 4));
        copied = Copy(*picture);
        std::unique_ptr<CPictureGE> lost(Picture(77, 8, 8));
        orphan = Copy(*lost);
    }
    CImageTestProject target;
    const quint32 same = AddPicture(target, LeftColumnPicture(24, 4));
    AddPicture(target, LeftColumnPicture(32, 4));
    ASSERT_EQ(same, 1u);

    std::unique_ptr<CGraphElement> pasted = Paste(copied);
    auto* picture = dynamic_cast<CPictureGE*>(pasted.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetLibItemId(), same);  // the identical picture there is reused
    EXPECT_EQ(target.Project().m_BitmapLib.m_SingleColorBitmapList.GetCount(), 2);

    CImageTestProject third;
    pasted = Paste(copied);
    EXPECT_EQ(dynamic_cast<CPictureGE*>(pasted.get())->GetLibItemId(), 1u);
    EXPECT_EQ(third.Project().m_BitmapLib.GetWidth(1), 24u);

    // a picture the source library did not hold pastes as an element without one
    pasted = Paste(orphan);
    EXPECT_EQ(dynamic_cast<CPictureGE*>(pasted.get())->GetLibItemId(), 0u);
    EXPECT_EQ(third.Project().m_BitmapLib.m_SingleColorBitmapList.GetCount(), 1);
}

// A version-1 record names its picture by path; only a regular file is read
// (a FIFO would hold the designer for ever, waiting for a writer).
TEST_F(PictureElementTest, VersionOneRecordReadsItsPictureFile)
{
    const QString picture = m_Folder.Write(QStringLiteral("old.bmp"), LeftColumnPicture(12, 3));
    const QString fifo = m_Folder.Path("fifo.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct { QString path; quint32 id; } cases[] = {
        {picture, 1u},
        {fifo, quint32(kPictureCannotOpen)},
        {m_Folder.Path(""), quint32(kPictureCannotOpen)},
        {m_Folder.Path("missing.bmp"), quint32(kPictureCannotOpen)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        CImageTestProject project;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            CArchive ar(&buffer, CArchive::store);
            CGraphElement base;
            base.SetType(7);
            base.Serialize(ar);
            ar << DWORD(1) << DWORD(1) << DWORD(128) << DWORD(255) << DWORD(0) << DWORD(0)
               << QStringLiteral("old.bmp") << c.path << DWORD(0);
            ar.Close();
        }
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        CPictureGE old;
        // Version-1 records come from the project file being read.
        g_SerializingProject = &project.Project();
        old.Serialize(ar);
        g_SerializingProject = nullptr;
        EXPECT_EQ(old.GetLibItemId(), c.id);
        EXPECT_EQ(project.Project().m_BitmapLib.GetWidth(1), c.id == 1u ? 12u : 0u);
    }
}

} // namespace
