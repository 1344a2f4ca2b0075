/*
 * Exercises a library of 1-bit pictures from end to end: files are added, matched by content,
 * stored and read back, compiled into an image and painted. The fixture registers the model
 * classes and empties the compile caches before each test. Its Add writes BMP bytes into a folder
 * and passes the path to LoadBitmapLibFile, which returns the picture's id or a refusal code.
 * Store and Load run the library through an in-memory archive, so a test can compare the ids
 * before and after.
 */
#include "ArchiveBytes.h"
#include "BmpFixture.h"
#include "CArchive.h"
#include "CByteArray.h"
#include "CSingleColorBitmapLib.h"
#include "CompileCaches.h"
#include "ModelClasses.h"
#include "PictureLibrary.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A 1-bit BMP of a_Width x a_Height whose file rows (4-byte stride, bottom
// row first) are all a_Byte: 0x00 is ink everywhere, 0xFF background.
QByteArray Picture(qint32 a_Width, qint32 a_Height, char a_Byte = '\0')
{
    BmpSpec bmp;
    bmp.width = a_Width;
    bmp.height = a_Height;
    // The stride rounds the width up to whole 32-bit groups: 9 dots give (9 + 31) / 32 = 1 group
    // or 4 bytes, 40 dots give 2 groups or 8 bytes. A 9 x 2 picture therefore stores 8 bytes.
    bmp.storedRows = QByteArray(((a_Width + 31) / 32) * 4 * a_Height, a_Byte);
    return MakeBmp(bmp);
}

// Storing also changes the library passed in: pictures without a reference are gone from it
// afterwards, so a test must count the ones it wants to keep first.
QByteArray Store(CSingleColorBitmapLib& a_Lib)
{
    return StoreArchive([&](CArchive& ar) { a_Lib.Serialize(ar); });
}

void Load(const QByteArray& a_Bytes, CSingleColorBitmapLib& a_Lib)
{
    LoadArchive(a_Bytes, [&](CArchive& ar) { a_Lib.Serialize(ar); });
}

QList<quint32> Ids(const CSingleColorBitmapLib& a_Lib)
{
    // The ids come out in list order, so comparing with a literal list checks the order of the
    // items as well as their ids.
    QList<quint32> ids;
    for (const CSingleColorBitmapLibItem* item : a_Lib.m_SingleColorBitmapList)
        ids.append(item->m_Id);
    return ids;
}

class PictureLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        // The caches live outside the library object, so offsets remembered for one test's picture
        // 1 would otherwise be met by the next test's picture 1.
        ResetCompileCaches();
    }

    int Add(const QString& a_Name, const QByteArray& a_Bmp)
    {
        return LoadBitmapLibFile(m_Lib, m_Folder.Write(a_Name, a_Bmp));
    }

    BmpFolder m_Folder;
    CSingleColorBitmapLib m_Lib;
};

TEST_F(PictureLibraryTest, IdenticalPicturesCollapseToOneItem)
{
    EXPECT_EQ(Add("a.bmp", Picture(9, 2)), 1);
    // The same path again, and then the same bytes under another name, both give id 1: the match
    // is made on size and dots, not on the file name.
    EXPECT_EQ(LoadBitmapLibFile(m_Lib, m_Folder.Path("a.bmp")), 1);
    EXPECT_EQ(Add("copy of a.bmp", Picture(9, 2)), 1);
    EXPECT_EQ(Add("b.bmp", Picture(9, 2, '\xFF')), 2);  // same size, other dots
    EXPECT_EQ(Add("c.bmp", Picture(10, 2)), 3);         // same dots, other size
    EXPECT_EQ(Ids(m_Lib), (QList<quint32>{1, 2, 3}));
    // 9 x 2 dots take two bytes per row
    EXPECT_EQ(m_Lib.FindItem(1)->m_Rows.GetSize(), 4);
    EXPECT_EQ(m_Lib.GetWidth(1), 9u);
    EXPECT_EQ(m_Lib.GetHeight(1), 2u);
    // Ids 1 to 3 are taken, so 4 is unknown and answers with zero sizes.
    EXPECT_EQ(m_Lib.GetWidth(4), 0u);
    EXPECT_EQ(m_Lib.GetHeight(4), 0u);
}

TEST_F(PictureLibraryTest, RefusedFilesLeaveTheLibraryUnchanged)
{
    BmpSpec fourBit;
    fourBit.bitCount = 4;
    fourBit.storedRows = QByteArray(8, '\0');
    BmpSpec noRows;
    noRows.height = 0;
    BmpSpec png;
    png.signature = "PN";
    png.storedRows = QByteArray(8, '\0');
    struct Case { const char* name; QByteArray bytes; int result; };
    // Each refusal reason has its own code. In the standard 1-bit layout 14 + 40 bytes of headers
    // and 8 of palette come before the rows, so a cut at 66 bytes leaves just one of the two
    // 4-byte rows.
    const Case cases[] = {
        {"four.bmp", MakeBmp(fourBit), kPictureNotSingleColor},
        {"png.bmp", MakeBmp(png), kPictureNotBmp},
        {"empty.bmp", MakeBmp(noRows), kPictureUnreadable},
        {"cut.bmp", Picture(8, 2).left(66), kPictureUnreadable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Add(c.name, c.bytes), c.result) << c.name;
    EXPECT_EQ(LoadBitmapLibFile(m_Lib, m_Folder.Path("missing.bmp")), kPictureCannotOpen);
    // None of the five refusals may leave a half-filled item behind.
    EXPECT_EQ(m_Lib.m_SingleColorBitmapList.GetCount(), 0);
}

TEST_F(PictureLibraryTest, SaveDropsUncountedPicturesAndTheNextPictureTakesTheFreedId)
{
    // The three widths make three different pictures, which get the ids 1, 2 and 3.
    for (const int width : {8, 16, 24})
        Add(QStringLiteral("%1.bmp").arg(width), Picture(width, 1));
    // Counting from zero leaves picture 2 without a reference, while 1 ends at one and 3 at two.
    m_Lib.ResetRefCounts();
    m_Lib.AddRef(1);
    m_Lib.AddRef(3);
    m_Lib.AddRef(3);
    const QByteArray saved = Store(m_Lib);
    // The source library has lost picture 2 as well, and the remaining pictures keep their ids: 3
    // is not renumbered to 2, so elements that refer to it stay right.
    EXPECT_EQ(Ids(m_Lib), (QList<quint32>{1, 3}));

    CSingleColorBitmapLib reopened;
    Load(saved, reopened);
    EXPECT_EQ(Ids(reopened), (QList<quint32>{1, 3}));
    EXPECT_EQ(reopened.FindItem(3)->m_RefCount, 2u);
    EXPECT_EQ(reopened.GetWidth(3), 24u);
    EXPECT_EQ(reopened.FindItem(3)->m_Rows, m_Lib.FindItem(3)->m_Rows);

    // Widths 32 and 40 match nothing held, so both are new items. The first fills the gap at 2;
    // with 1, 2 and 3 then taken, the second gets 4.
    EXPECT_EQ(LoadBitmapLibFile(reopened, m_Folder.Write("new.bmp", Picture(32, 1))), 2);
    EXPECT_EQ(LoadBitmapLibFile(reopened, m_Folder.Write("newer.bmp", Picture(40, 1))), 4);
}

TEST_F(PictureLibraryTest, ReadingReplacesTheItemsHeld)
{
    Add("a.bmp", Picture(8, 1));
    // Without this reference the store would drop the picture and the saved library would be
    // empty.
    m_Lib.AddRef(1);
    const QByteArray saved = Store(m_Lib);
    CSingleColorBitmapLib other;
    LoadBitmapLibFile(other, m_Folder.Write("b.bmp", Picture(16, 4)));
    LoadBitmapLibFile(other, m_Folder.Write("c.bmp", Picture(24, 4)));
    Load(saved, other);
    // Two pictures were held before the read and one is left, so reading does not append to the
    // old list.
    EXPECT_EQ(Ids(other), QList<quint32>{1});
    EXPECT_EQ(other.GetWidth(1), 8u);
}

// A library read from a file finds its own pictures and forgets the ones it
// held before.
TEST_F(PictureLibraryTest, AfterReadingAddsMatchThePicturesRead)
{
    Add("a.bmp", Picture(8, 1));
    Add("b.bmp", Picture(16, 1));
    m_Lib.AddRef(1);
    m_Lib.AddRef(2);
    const QByteArray saved = Store(m_Lib);
    CSingleColorBitmapLib other;
    // This picture gets id 1 here, the same id that a.bmp has in the saved library.
    LoadBitmapLibFile(other, m_Folder.Write("c.bmp", Picture(24, 4)));
    Load(saved, other);
    EXPECT_EQ(LoadBitmapLibFile(other, m_Folder.Path("b.bmp")), 2);
    // A lookup left over from before the read would answer 1, which is now a.bmp. The picture
    // counts as new and takes 3, and adding it once more finds it there.
    EXPECT_EQ(LoadBitmapLibFile(other, m_Folder.Path("c.bmp")), 3);
    EXPECT_EQ(LoadBitmapLibFile(other, m_Folder.Path("c.bmp")), 3);
    EXPECT_EQ(Ids(other), (QList<quint32>{1, 2, 3}));
}

TEST_F(PictureLibraryTest, CompilesEachPictureOnce)
{
    Add("a.bmp", Picture(9, 2));
    CByteArray image;
    // Three bytes already in the image make the first record's offset 3, which can be told apart
    // from the 0 returned for an unknown id.
    image.SetSize(3);
    const quint32 offset = CompileBitmapLibItem(m_Lib, image, 1);
    EXPECT_EQ(offset, 3u);
    // kind 1, u16 width 9, u16 height 2, two rows of two ink bytes
    EXPECT_EQ(image.Bytes().mid(3), QByteArray::fromHex("01 0900 0200 ffff ffff"));
    // The second call returns the remembered offset and appends nothing: the image stays at 3 + 9
    // bytes, the 9 being 1 + 2 + 2 for the head and 4 for the rows.
    EXPECT_EQ(CompileBitmapLibItem(m_Lib, image, 1), offset);
    EXPECT_EQ(image.GetSize(), 3 + 9);
    EXPECT_EQ(CompileBitmapLibItem(m_Lib, image, 2), 0u);
    EXPECT_EQ(image.GetSize(), 3 + 9);
}

TEST_F(PictureLibraryTest, CompiledRecordHoldsExactlyItsRows)
{
    // Items whose stored rows disagree with their size (a damaged file): the
    // record claims only the rows the item carries, the last one completed.
    struct Case { quint32 width; quint32 height; const char* rows; const char* record; };
    // At 16 dots a row takes 2 bytes. Three bytes make two rows, the second filled up with 00;
    // four bytes for a height of 1 lose the last two; no bytes give height 0 and just the 5-byte
    // head.
    const Case cases[] = {
        {16, 3, "0102", "01 1000 0100 0102"},
        {16, 3, "010203", "01 1000 0200 0102 0300"},
        {16, 1, "01020304", "01 1000 0100 0102"},
        {16, 2, "", "01 1000 0000"},
    };
    for (const Case& c : cases) {
        CSingleColorBitmapLib lib;
        // No id is set on the item, yet it is compiled as 1 below: the first item added to an
        // empty library answers to that id.
        auto* item = new CSingleColorBitmapLibItem;
        item->m_Width = c.width;
        item->m_Height = c.height;
        item->m_Rows = CByteArray(QByteArray::fromHex(c.rows));
        lib.AddItem(item);
        // Each round builds a new library whose item is again 1, so an offset cached in the round
        // before would keep the record from being written.
        ResetCompileCaches();
        CByteArray image;
        CompileBitmapLibItem(lib, image, 1);
        EXPECT_EQ(image.Bytes(), QByteArray::fromHex(c.record)) << c.rows;
    }
}

// A few damaged bytes claiming the largest size put one row into the image,
// not half a gigabyte of zeros.
TEST_F(PictureLibraryTest, DamagedHugeItemCompilesOnlyTheRowsItCarries)
{
    auto* item = new CSingleColorBitmapLibItem;
    item->m_Width = 0xFFFF;
    item->m_Height = 0xFFFF;
    item->m_Rows = CByteArray(QByteArray::fromHex("01"));
    m_Lib.AddItem(item);
    CByteArray image;
    // Here 0 is a real offset, because the image was empty; the return value alone does not tell
    // this from an unknown id.
    EXPECT_EQ(CompileBitmapLibItem(m_Lib, image, 1), 0u);
    EXPECT_EQ(image.Bytes().left(6), QByteArray::fromHex("01 ffff 0100 01"));
    // 65535 dots need 8192 bytes per row, so the single byte 01 is completed to one full row after
    // the 5-byte head, and the record's height becomes 1.
    EXPECT_EQ(image.GetSize(), 5 + 8192);
}

TEST_F(PictureLibraryTest, DrawsInkDotsCutToTheRectangle)
{
    // 4 x 2 picture: top row ink in its left two dots (file rows bottom first)
    BmpSpec bmp;
    bmp.width = 4;
    bmp.height = 2;
    // The second stored row is the top one: 3F is 0011 1111, and its two leading zero bits are the
    // ink dots. FF leaves the bottom row blank.
    bmp.storedRows = QByteArray::fromHex("FF000000 3F000000");
    Add("a.bmp", MakeBmp(bmp));

    QImage canvas(6, 3, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // The rectangle is one dot wide, so the second ink dot, which would land at x = 2, is cut
        // off and a single dot remains at (1, 1).
        DrawBitmapLibItem(m_Lib, 1, painter, QRect(1, 1, 1, 2), Qt::black);
        // An unknown id paints nothing, even with the whole canvas as its rectangle.
        DrawBitmapLibItem(m_Lib, 7, painter, QRect(0, 0, 6, 3), Qt::black);
    }
    QStringList rows;
    for (int y = 0; y < canvas.height(); ++y) {
        QString row;
        for (int x = 0; x < canvas.width(); ++x)
            row += canvas.pixel(x, y) == qRgb(0, 0, 0) ? '#' : '.';
        rows.append(row);
    }
    EXPECT_EQ(rows, (QStringList{"......", ".#....", "......"}));
}

} // namespace
