/*
 * Texts, glyphs and bitmaps are appended to an image, and the tests follow the returned offsets to
 * see what was written and what was reused. The compile caches are shared state outside the image:
 * they remember offsets that hold for one image, so they have to be reset before another is begun.
 * The fixture does this before each of its tests and starts with a 24-byte image, which is why the
 * first resource lands at offset 24. Messages are caught by a recording sink.
 */
#include "BmpFixture.h"
#include "ByteBuffer.h"
#include "CGlyphBitmap.h"
#include "CompileCaches.h"
#include "CRecordingMessageSink.h"
#include "ImageResources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

namespace {

const QString kSong = QStringLiteral("宋体");

// Reads a little-endian value at an offset counted from the start of the image. Four bytes must
// lie behind that offset, since the pointer is used without a range check.
quint32 U32At(const CByteArray& a_Image, quint32 a_Offset)
{
    return qFromLittleEndian<quint32>(a_Image.GetData() + a_Offset);
}

// The glyph offsets of an OffsetList.
std::vector<quint32> ListEntries(const CByteArray& a_Image, quint32 a_List)
{
    std::vector<quint32> entries;
    for (int i = 0; i < a_Image.GetAt(a_List); ++i)
        entries.push_back(U32At(a_Image, OffsetListSlot(a_List, i)));
    return entries;
}

class ImageResources : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without the reset a test could be given an offset that belongs to the image of the test
        // before it.
        ResetCompileCaches();
        // Resources never start at offset 0: an image begins with its header.
        m_Image.SetSize(24);
    }

    CByteArray m_Image;
    CRecordingMessageSink m_Sink;
    // Declared after m_Sink, so the binding is made once the sink exists and is undone before the
    // sink is destroyed.
    CScopedMessageSink m_Bound{&m_Sink};
};

} // namespace

TEST(ImageResourcesFonts, BuiltinFontSizes)
{
    struct Case { int size, kind; bool builtin; };
    // A size of 8 dots is built in for both kinds, 12 and 16 for kind 2 alone, and 24 is not built
    // in even for kind 2.
    const Case cases[] = {{12, 1, false}, {12, 2, true}, {8, 1, true}, {8, 2, true}, {16, 1, false},
                          {16, 2, true}, {24, 2, false}, {32, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CGraphElement::IsBuiltinFontSize(c.size, c.kind), c.builtin) << c.size << " kind " << c.kind;
}

TEST_F(ImageResources, TextRecordPointsToItsGlyphList)
{
    const quint32 text = CompileFontText(m_Image, QStringLiteral("Hi"), kSong, 8, kFontKindBuiltin);
    ASSERT_EQ(text, 24u);
    EXPECT_EQ(m_Image.GetAt(text), kTextRecordKind);
    const quint32 list = U32At(m_Image, text + 1);
    // The record is a kind byte and a four-byte offset, so the list starts at 24 + 5 = 29. The
    // list takes 1 + 2 * 4 = 9 bytes, which puts the first glyph at 38. A glyph has 3 header bytes
    // and 8 rows, so the second starts at 49 and the image ends at 60.
    EXPECT_EQ(list, text + 5);
    const std::vector<quint32> glyphs = ListEntries(m_Image, list);
    ASSERT_EQ(glyphs.size(), 2u);
    // The glyphs follow the list: kind 7, 6 x 8 dots, 8 one-byte rows.
    EXPECT_EQ(glyphs[0], list + 9);
    EXPECT_EQ(glyphs[1], glyphs[0] + 11);
    EXPECT_EQ(m_Image.GetAt(glyphs[0]), kGlyphRecordKind);
    EXPECT_EQ(m_Image.GetAt(glyphs[0] + 1), 6);
    EXPECT_EQ(m_Image.GetAt(glyphs[0] + 2), 8);
    EXPECT_EQ(m_Image.GetSize(), qsizetype(glyphs[1] + 11));
}

TEST_F(ImageResources, TextsShareRecordsAndOnlyNewGlyphsAreAdded)
{
    const quint32 first = CompileFontText(m_Image, QStringLiteral("中文"), kSong, 16, kFontKindWindows);
    const qsizetype afterFirst = m_Image.GetSize();
    // The same text again must give the same offset and leave the image size alone.
    EXPECT_EQ(CompileFontText(m_Image, QStringLiteral("中文"), kSong, 16, kFontKindWindows), first);
    EXPECT_EQ(m_Image.GetSize(), afterFirst);

    // One new character: one TextRecord (5 bytes), one list of 2 (9 bytes)
    // and one 16 x 16 glyph (3 + 32 bytes).
    const quint32 third = CompileFontText(m_Image, QStringLiteral("中字"), kSong, 16, kFontKindWindows);
    EXPECT_EQ(third, quint32(afterFirst));
    EXPECT_EQ(m_Image.GetSize(), afterFirst + 5 + 9 + 35);
    const std::vector<quint32> a = ListEntries(m_Image, U32At(m_Image, first + 1));
    const std::vector<quint32> b = ListEntries(m_Image, U32At(m_Image, third + 1));
    // The first character is shared by both texts, so both lists point to one glyph; the second
    // differs and has its own.
    EXPECT_EQ(b[0], a[0]);
    EXPECT_NE(b[1], a[1]);

    // The glyph list alone is found again under the text's key.
    EXPECT_EQ(CompileFontTextTable(m_Image, QStringLiteral("中字"), kSong, 16, kFontKindWindows),
              U32At(m_Image, third + 1));
    EXPECT_EQ(m_Image.GetSize(), afterFirst + 5 + 9 + 35);
}

// Keys keep their parts apart: a text and face that would spell the same
// joined key are two resources.
TEST_F(ImageResources, KeysDoNotCollideThroughTheirSeparators)
{
    const quint32 a = CompileFontText(m_Image, QStringLiteral("X_Y"), QStringLiteral("Z"), 16, kFontKindWindows);
    const quint32 b = CompileFontText(m_Image, QStringLiteral("X"), QStringLiteral("Y_Z"), 16, kFontKindWindows);
    EXPECT_NE(a, b);
    EXPECT_NE(MakeCompileKey("FONT_TEXT", "X_Y", "Z", 16), MakeCompileKey("FONT_TEXT", "X", "Y_Z", 16));
    // The type of a part does not matter, only its spelling and place: a C string equals a
    // QString, and the number 16 equals the text "16".
    EXPECT_EQ(MakeCompileKey("FONT_TEXT", "X", 16), MakeCompileKey("FONT_TEXT", QStringLiteral("X"), "16"));
}

TEST_F(ImageResources, MissingFaceIsReportedOncePerImage)
{
    const QString face = QStringLiteral("No Such Face 9");
    const quint32 list = CompileFontTextTable(m_Image, QStringLiteral("AB"), face, 16, kFontKindWindows);
    // The list keeps one slot for each character even when no glyph can be drawn, so its count
    // still matches the text.
    EXPECT_EQ(ListEntries(m_Image, list), (std::vector<quint32>{0, 0}));
    CompileFontText(m_Image, QStringLiteral("AB"), face, 16, kFontKindWindows);
    CompileFontText(m_Image, QStringLiteral("CD"), face, 24, kFontKindWindows);
    // At 8 dots the dot font draws whatever the face.
    CompileFontText(m_Image, QStringLiteral("EF"), face, 8, kFontKindWindows);
    EXPECT_EQ(m_Sink.Texts(), QStringList{"[CGraphElement::CompileFontText]Font not installed: No Such Face 9"});
    // The reset also forgets which faces were reported, so the next image gets its own message and
    // the total rises to 2.
    ResetCompileCaches();
    CompileFontText(m_Image, QStringLiteral("AB"), face, 16, kFontKindWindows);
    EXPECT_EQ(m_Sink.Texts().size(), 2);
}

TEST_F(ImageResources, BuiltinAndWindowsFontsAreSeparateResources)
{
    const quint32 builtin = CompileFontText(m_Image, QStringLiteral("AB"), kSong, 16, kFontKindBuiltin);
    const quint32 windows = CompileFontText(m_Image, QStringLiteral("AB"), kSong, 16, kFontKindWindows);
    EXPECT_NE(builtin, windows);
    // At 8 dots both kinds use the dot font, whatever the face.
    EXPECT_EQ(CompileFontText(m_Image, QStringLiteral("AB"), QStringLiteral("Other"), 8, kFontKindWindows),
              CompileFontText(m_Image, QStringLiteral("AB"), kSong, 8, kFontKindBuiltin));
}

TEST_F(ImageResources, UnrenderableCharactersLeaveZeroSlots)
{
    // 0x4E2D is the character 中, which the built-in 12-dot font cannot draw. It stands in the
    // middle to show that the characters around it keep their places in the list.
    const QString text = QStringLiteral("A") + QChar(0x4E2D) + QStringLiteral("B");
    const quint32 list = CompileFontTextTable(m_Image, text, kSong, 12, kFontKindBuiltin);
    const std::vector<quint32> glyphs = ListEntries(m_Image, list);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_NE(glyphs[0], 0u);
    EXPECT_EQ(glyphs[1], 0u);
    EXPECT_NE(glyphs[2], 0u);
    // The failure is not remembered, and nothing is appended for it.
    const qsizetype size = m_Image.GetSize();
    EXPECT_EQ(CompileFontChar(m_Image, QChar(0x4E2D), kSong, 12, kFontKindBuiltin), 0u);
    EXPECT_EQ(CompileFontChar(m_Image, QChar(0x4E2D), kSong, 12, kFontKindBuiltin), 0u);
    EXPECT_EQ(m_Image.GetSize(), size);
    // A character the font lacks is passed over silently, unlike a face that is not installed.
    EXPECT_TRUE(m_Sink.m_Messages.isEmpty());
}

TEST_F(ImageResources, EmptyTextsAppendNothing)
{
    // Offset 0 can mean "no resource" because no resource is ever written at the start of an
    // image.
    EXPECT_EQ(CompileFontText(m_Image, QString(), kSong, 16, kFontKindWindows), 0u);
    EXPECT_EQ(CompileFontTextTable(m_Image, QString(), kSong, 16, kFontKindBuiltin), 0u);
    EXPECT_EQ(m_Image.GetSize(), 24);
}

TEST_F(ImageResources, LongTextsAreCutToTheCountTheListHolds)
{
    // A text of 200 characters would still fit the count byte, so it is kMaxTextLength that sets
    // the count here.
    const quint32 list = CompileFontTextTable(m_Image, QString(200, QChar('x')), kSong, 8, kFontKindBuiltin);
    EXPECT_EQ(m_Image.GetAt(list), kMaxTextLength);
}

TEST_F(ImageResources, CompilesAreDeterministicAfterAReset)
{
    auto compileAll = [this] {
        CByteArray image;
        image.SetSize(24);
        for (const char* text : {"Start", "中文", "Stop"})
            CompileFontText(image, QString::fromUtf8(text), kSong, 16, kFontKindWindows);
        CompileFontText(image, QStringLiteral("Start"), kSong, 12, kFontKindBuiltin);
        return image;
    };
    const CByteArray first = compileAll();
    // With the caches still filled, the second run would get the old offsets back and append
    // nothing to its new image.
    ResetCompileCaches();
    EXPECT_EQ(compileAll(), first);
}

TEST_F(ImageResources, BitmapFileIsWrittenOnceWhateverThePathSpelling)
{
    BmpFolder folder;
    BmpSpec bmp;
    bmp.storedRows = QByteArray::fromHex("FF000000" "0F000000");
    const QString path = folder.Write("pic.bmp", MakeBmp(bmp));
    // A second name for the same file, which must lead to the record already written.
    QFile::link(path, folder.Path("link.bmp"));

    const quint32 offset = CompileBitmapFile(m_Image, path);
    ASSERT_EQ(offset, 24u);
    // BMP files store the bottom row first and pad rows to four bytes, so 0F is the top row here.
    // The record begins with the top row, inverts the dots and puts the leftmost one in the lowest
    // bit: 0F becomes F0 and, mirrored, 0F again, while FF becomes 00.
    EXPECT_EQ(m_Image.Bytes().mid(24).toHex(), QByteArray("01" "0800" "0200" "0f00"));
    EXPECT_EQ(CompileBitmapFile(m_Image, folder.Path("./sub/../pic.bmp")), offset);
    EXPECT_EQ(CompileBitmapFile(m_Image, folder.Path("link.bmp")), offset);
    // Three calls have added one record: a kind byte, two bytes each for width and height, and two
    // rows.
    EXPECT_EQ(m_Image.GetSize(), 24 + 7);

    // As a character the same file is a GlyphRecord of its own.
    const quint32 glyph = CompileBitmapFileAsChar(m_Image, path);
    // The rows are the same as in the bitmap record, but width and height take one byte each,
    // which is where the limit of 255 dots comes from.
    EXPECT_EQ(m_Image.Bytes().mid(glyph).toHex(), QByteArray("07" "08" "02" "0f00"));
}

TEST_F(ImageResources, UnreadableBitmapFilesGiveZeroAndAMessage)
{
    BmpFolder folder;
    const QString missing = folder.Path("missing.bmp");
    EXPECT_EQ(CompileBitmapFile(m_Image, missing), 0u);
    EXPECT_EQ(CompileBitmapFile(m_Image, missing), 0u);
    EXPECT_EQ(m_Sink.m_Messages.size(), 2);  // not remembered: asked (and reported) again
    EXPECT_EQ(m_Image.GetSize(), 24);

    // A picture wider than a glyph's width byte is refused as a character.
    BmpSpec wide;
    wide.width = 256;
    wide.height = 1;
    // One row of 256 one-bit dots takes 32 bytes, already a multiple of four, so it needs no
    // padding.
    wide.storedRows = QByteArray(32, '\0');
    const QString path = folder.Write("wide.bmp", MakeBmp(wide));
    EXPECT_EQ(CompileBitmapFileAsChar(m_Image, path), 0u);
    EXPECT_EQ(m_Sink.Texts().last(),
              QStringLiteral("[CGraphElement::CompileBitmapFileAsChar]Bitmap larger than 255 x 255 dots: ") + path);
    EXPECT_EQ(m_Image.GetSize(), 24);
    // The same file is accepted as a plain bitmap, whose width field has two bytes.
    EXPECT_NE(CompileBitmapFile(m_Image, path), 0u);
}

// A character that does not move the pen, such as a combining accent, still
// gets its record: 0 columns, as high as asked, no rows.
TEST_F(ImageResources, ZeroAdvanceCharacterGetsAZeroWideGlyph)
{
    const QChar combiningAcute(0x0301);
    CGlyphBitmap glyph;
    ASSERT_TRUE(glyph.CreateFromFont(QStringLiteral("Microsoft Sans Serif"), 16, combiningAcute));
    EXPECT_EQ(glyph.GetWidth(), 0);
    EXPECT_EQ(glyph.GetHeight(), 16);
    EXPECT_TRUE(glyph.GetRows().isEmpty());

    const quint32 offset =
        CompileFontChar(m_Image, combiningAcute, QStringLiteral("Microsoft Sans Serif"), 16, kFontKindWindows);
    ASSERT_NE(offset, 0u);
    // With no columns there are no row bytes, so the record ends after its kind, width and height.
    EXPECT_EQ(m_Image.GetSize(), qsizetype(offset) + 3);
    EXPECT_EQ(m_Image.GetAt(offset), kGlyphRecordKind);
    EXPECT_EQ(m_Image.GetAt(offset + 1), 0);
    EXPECT_EQ(m_Image.GetAt(offset + 2), 16);
}
