/*
 * Checks the reader that turns a 1-bit BMP file into rows of dots with the top row first, bit 0
 * leftmost and ink as 1. Each test builds file bytes from a BmpSpec, writes them to a folder and
 * reads them through Load, which gathers the result, the bitmap and the messages in a LoadOutcome.
 * Accepted layouts, refused files, truncated files and a file made by Pillow are covered. A
 * refused file must yield exactly one message with its path.
 */
#include "BmpFixture.h"
#include "CRecordingMessageSink.h"
#include "SingleColorBmp.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <sys/stat.h>

namespace {

// Rows of the 8 x 2 picture as stored (bottom row first: FF, then the top
// row 0F), each padded to the 4-byte stride.
const QByteArray kBottomUpRows = QByteArray::fromHex("FF000000" "0F000000");

struct LoadOutcome
{
    bool ok = false;
    SingleColorBitmap bitmap;
    QStringList messages;
};

LoadOutcome Load(const QString& a_Path)
{
    CRecordingMessageSink sink;
    // Binds the local sink for the duration of this call. It is declared after the sink and so
    // released before the sink goes away.
    CScopedMessageSink bound(&sink);
    LoadOutcome outcome;
    outcome.ok = LoadSingleColorBitmap(a_Path, outcome.bitmap);
    outcome.messages = sink.Texts();
    return outcome;
}

} // namespace

TEST(SingleColorBmp, RowsAreFlippedReversedAndInverted)
{
    BmpFolder folder;
    BmpSpec bmp;
    bmp.storedRows = kBottomUpRows;
    const LoadOutcome read = Load(folder.Write("a.bmp", MakeBmp(bmp)));
    ASSERT_TRUE(read.ok);
    EXPECT_TRUE(read.messages.isEmpty());
    EXPECT_EQ(read.bitmap.width, 8);
    EXPECT_EQ(read.bitmap.height, 2);
    // The top row 0F has its four left dots as ink (zero bits). Reversed it is F0, inverted 0F,
    // which is ink in bits 0 to 3. The bottom row FF becomes 00 and moves to the end.
    EXPECT_EQ(read.bitmap.rows, QByteArray::fromHex("0F00"));
}

// Files the standard layout describes completely are read, whatever the
// optional fields say: top-down rows, image size 0, a larger header, planes
// and compression, which the reader does not look at.
TEST(SingleColorBmp, ReadsEveryStandardLayout)
{
    struct Case { const char* name; BmpSpec bmp; QByteArray rows; };
    BmpSpec topDown;
    // A negative height marks rows stored top first, so these are not flipped; the bitmap still
    // reports height 2.
    topDown.height = -2;
    topDown.storedRows = QByteArray::fromHex("0F000000" "FF000000");
    BmpSpec noImageSize;
    noImageSize.storedRows = kBottomUpRows;
    noImageSize.imageSize = 0;
    BmpSpec lyingImageSize;
    lyingImageSize.storedRows = kBottomUpRows;
    lyingImageSize.imageSize = 1000000;
    BmpSpec v5Header;
    v5Header.infoSize = 124;
    v5Header.storedRows = kBottomUpRows;
    // 12 dots wide: two bytes per output row from the 4-byte file rows; the
    // first stored row is the bottom one.
    BmpSpec wide;
    wide.width = 12;
    // The top row FF F0 reverses to FF 0F and inverts to 00 F0, where the set bits are padding
    // beyond dot 11. The bottom row 00 00 gives FF FF. The last two bytes of each 4-byte row are
    // dropped.
    wide.storedRows = QByteArray::fromHex("0000FFFF" "FFF0ABCD");
    BmpSpec twoPlanes;
    twoPlanes.planes = 2;
    twoPlanes.storedRows = kBottomUpRows;
    BmpSpec compressed;
    compressed.compression = 1;
    compressed.storedRows = kBottomUpRows;
    BmpSpec oneDot;
    oneDot.width = 1;
    oneDot.height = 1;
    // 7F has a zero only in its leftmost bit, so the single dot is ink: reversed FE, inverted 01.
    oneDot.storedRows = QByteArray::fromHex("7F000000");
    const Case cases[] = {
        {"top-down", topDown, QByteArray::fromHex("0F00")},
        {"image size 0", noImageSize, QByteArray::fromHex("0F00")},
        {"image size beyond the file", lyingImageSize, QByteArray::fromHex("0F00")},
        {"124-byte header", v5Header, QByteArray::fromHex("0F00")},
        {"12 wide", wide, QByteArray::fromHex("00F0" "FFFF")},
        {"1 x 1", oneDot, QByteArray::fromHex("01")},
        {"two planes", twoPlanes, QByteArray::fromHex("0F00")},
        {"compression field set", compressed, QByteArray::fromHex("0F00")},
    };
    BmpFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadOutcome read = Load(folder.Write(c.name, MakeBmp(c.bmp)));
        ASSERT_TRUE(read.ok) << read.messages.join('\n').toStdString();
        EXPECT_EQ(read.bitmap.rows.toHex(), c.rows.toHex());
        EXPECT_EQ(read.bitmap.height, qAbs(c.bmp.height));
    }
}

TEST(SingleColorBmp, RefusedFilesAreNamedInTheirMessage)
{
    enum Kind { NotBmp, NotSingle };
    struct Case { const char* name; BmpSpec bmp; Kind kind; };
    // Starts from a valid 8 x 2 file and applies one change, so the refusal can be put down to
    // that change.
    auto bmp = [](auto a_Change) {
        BmpSpec s;
        s.storedRows = kBottomUpRows;
        a_Change(s);
        return s;
    };
    // Several cases sit at a limit: height 3 needs 12 bytes of rows where 8 are stored, 70000
    // exceeds the 65535 of 16 bits, and INT32_MIN has no positive counterpart in 32 bits, so a
    // plain negation would overflow.
    const Case cases[] = {
        {"no signature", bmp([](BmpSpec& s) { s.signature = "MB"; }), NotBmp},
        {"4 bits per dot", bmp([](BmpSpec& s) { s.bitCount = 4; }), NotSingle},
        {"24 bits per dot", bmp([](BmpSpec& s) { s.bitCount = 24; }), NotSingle},
        {"height 0", bmp([](BmpSpec& s) { s.height = 0; }), NotBmp},
        {"width 0", bmp([](BmpSpec& s) { s.width = 0; }), NotBmp},
        {"negative width", bmp([](BmpSpec& s) { s.width = -8; }), NotBmp},
        {"width beyond 16 bits", bmp([](BmpSpec& s) { s.width = 70000; }), NotBmp},
        {"rows beyond the file", bmp([](BmpSpec& s) { s.height = 3; }), NotBmp},
        {"top-down rows beyond the file", bmp([](BmpSpec& s) { s.height = -3; }), NotBmp},
        {"most negative height", bmp([](BmpSpec& s) { s.height = INT32_MIN; }), NotBmp},
        {"pixel offset beyond the file", bmp([](BmpSpec& s) { s.pixelOffset = 4000; s.storedRows.clear(); }), NotBmp},
        {"pixel offset inside the headers", bmp([](BmpSpec& s) { s.pixelOffset = 20; }), NotBmp},
        {"core header", bmp([](BmpSpec& s) { s.infoSize = 12; }), NotBmp},
    };
    BmpFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.Write(c.name, MakeBmp(c.bmp));
        const LoadOutcome read = Load(path);
        EXPECT_FALSE(read.ok);
        const char* format = c.kind == NotBmp
                                 ? "[CGraphElement::LoadSingleColorBitmap]Not bmp file: %1"
                                 : "[CGraphElement::LoadSingleColorBitmap]Not single color bmp file: %1";
        EXPECT_EQ(read.messages, QStringList{QString::fromLatin1(format).arg(path)});
        // A refusal must not hand over partly read rows.
        EXPECT_TRUE(read.bitmap.rows.isEmpty());
    }
}

TEST(SingleColorBmp, ShortAndMissingFilesAreRefused)
{
    BmpFolder folder;
    BmpSpec bmp;
    bmp.storedRows = kBottomUpRows;
    const QByteArray whole = MakeBmp(bmp);
    // Every cut of a valid file is refused without reading past its end.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        const QString path = folder.Write(QString::number(size), whole.left(size));
        const LoadOutcome read = Load(path);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.messages, QStringList{QStringLiteral("[CGraphElement::LoadSingleColorBitmap]Not bmp file: ") + path});
    }
    // Only regular files are read: a FIFO would wait for a writer for ever.
    const QString fifo = folder.Path("fifo.bmp");
    // The named pipe has no writer, so a reader that opened it in the usual blocking way would
    // hang the test here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {folder.Path("missing.bmp"), fifo, folder.Path("")}) {
        EXPECT_EQ(Load(path).messages,
                  QStringList{QStringLiteral("[CGraphElement::LoadSingleColorBitmap]Can not open file: ") + path});
    }
}

// A 1-bit file written by another program (Pillow): black dots, palette index
// 0, come out as ink.
TEST(SingleColorBmp, ReadsAFileWrittenByPillow)
{
    BmpFolder folder;
    const QString path = folder.Path("pillow.bmp");
    const char* script =
        "import sys\n"
        "from PIL import Image\n"
        "im = Image.new('1', (13, 3), 1)\n"
        "for x, y in [(0, 0), (12, 0), (5, 1), (8, 2), (9, 2)]:\n"
        "    im.putpixel((x, y), 0)\n"
        "im.save(sys.argv[1], 'BMP')\n";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // Also false when the interpreter cannot be started, so the exit code is not looked at in that
    // case.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << "Pillow (Debian package python3-pil) is needed: "
                                    << python.readAllStandardError().toStdString();

    const LoadOutcome read = Load(path);
    ASSERT_TRUE(read.ok) << read.messages.join('\n').toStdString();
    EXPECT_EQ(read.bitmap.width, 13);
    EXPECT_EQ(read.bitmap.height, 3);
    // Each row is 2 bytes, bit 0 the leftmost dot. Dots 13..15 of each row
    // come from the file's padding (0), inverted: they carry no meaning.
    const QByteArray rows = read.bitmap.rows;
    ASSERT_EQ(rows.size(), 6);
    // Joins the two bytes of a row, low byte first, and keeps the 13 real dots. Row 0 with dots 0
    // and 12 gives 0x1001, row 2 with dots 8 and 9 gives 0x0300.
    auto row = [&](int y) { return (quint8(rows[2 * y]) | quint8(rows[2 * y + 1]) << 8) & 0x1FFF; };
    EXPECT_EQ(row(0), (1 << 0) | (1 << 12));
    EXPECT_EQ(row(1), 1 << 5);
    EXPECT_EQ(row(2), (1 << 8) | (1 << 9));
}
