/*
 * Checks CStaticText from four sides: the font choice and size it reports, the image bytes it
 * compiles to, its project-file record, and the pixels it draws. Text() builds the element under
 * test, and each test first creates a CImageTestProject so that a current project and a 192 x 64
 * panel exist. The compile tests pass the image through WalkImage and assert that the walk found
 * no errors before they index into its frames and elements. Only then do they follow offsets by
 * hand to compare single records.
 */
#include "CArchive.h"
#include "CHMIFrame.h"
#include "CStaticText.h"
#include "DotFont.h"
#include "ImageTestProject.h"
#include "ImageWalker.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QString kSong = QStringLiteral("\u5b8b\u4f53");

// Writes font, flag and size straight to the fields before SetText, so the text is set with its
// font already in place. The result is a bare pointer: a caller either wraps it in a unique_ptr or
// hands it to a project with Add.
CStaticText* Text(const QString& a_Text, quint32 a_Size, quint32 a_Builtin, const QString& a_Font = kSong)
{
    auto* text = new CStaticText;
    text->m_FontName = a_Font;
    text->m_UseBuiltin = a_Builtin;
    text->m_Size = a_Size;
    text->SetText(a_Text);
    return text;
}

TEST(StaticText, BuiltinFontOnlyWhereTheSizeHasOne)
{
    struct Case { quint32 size; quint32 flag; bool builtin; };
    const Case cases[] = {
        {0, 0, true}, {0, 1, true},    // 8 dots: always the dot font
        {1, 0, false}, {1, 1, true},
        {2, 0, false}, {2, 1, true},
        {3, 1, false}, {4, 1, false},  // 24 and 32: never
    };
    CImageTestProject project;
    for (const Case& c : cases) {
        std::unique_ptr<CStaticText> text(Text(QStringLiteral("AB"), c.size, c.flag));
        EXPECT_EQ(text->UsesBuiltinFont(), c.builtin) << c.size << " " << c.flag;
        // Whether a dot font exists depends on the size alone, so this holds for both flag values.
        // Size 1 with flag 0 has such a font but does not use it.
        EXPECT_EQ(text->HasBuiltinFontForSize(), c.size <= 2) << c.size;
    }
}

TEST(StaticText, SizeFollowsTextAndFont)
{
    CImageTestProject project;
    std::unique_ptr<CStaticText> text(Text(QStringLiteral("ABC"), 2, 1));
    // Size 2 in the dot font uses 8 x 16 cells, so three characters give 24 x 16. Size 0 below
    // uses 6 x 8 cells, giving 18 x 8, which shows that SetFontSize measures the text anew.
    EXPECT_EQ(text->GetWidth(), 3 * 8);
    EXPECT_EQ(text->GetHeight(), 16);
    text->SetFontSize(0);
    EXPECT_EQ(text->GetWidth(), 3 * 6);
    EXPECT_EQ(text->GetHeight(), 8);
    text->SetText(QString());
    EXPECT_EQ(text->GetWidth(), 0);
    text->SetFontSize(4);
    text->SetText(QStringLiteral("\u4e2d\u6587"));
    EXPECT_EQ(text->GetHeight(), 32);
    // The exact width depends on the font installed on the machine, so the test only asks for more
    // than one 32-dot character.
    EXPECT_GT(text->GetWidth(), 32);  // two full-width characters in the Song face
}

TEST(StaticText, TruncatesToThePanelWidth)
{
    CImageTestProject project;  // 192 dots: 32 cells of the 8-dot font
    std::unique_ptr<CStaticText> text(Text(QString(), 0, 0));
    // 32 characters of 6 dots fill the 192 dots exactly and must be left alone. 40 characters
    // would need 240 dots, so the argument itself is cut to 32 and the call returns true.
    QString fits(32, QLatin1Char('x'));
    EXPECT_FALSE(text->TruncateToScreenWidth(fits));
    EXPECT_EQ(fits.size(), 32);
    QString tooWide(40, QLatin1Char('x'));
    EXPECT_TRUE(text->TruncateToScreenWidth(tooWide));
    EXPECT_EQ(tooWide.size(), 32);
}

TEST(StaticText, CompiledRecordAndItsTextInTheDotFont)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    CStaticText& text = project.Add(frame, Text(QStringLiteral("AB"), 1, 1), 0, 20);
    text.SetReverse(1);
    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const WalkedElement& element = walk.m_Frames.at(0).m_Elements.at(0);

    // 12 x 12 dots at (0, 20); no address; text list; reverse flag 0x10
    const quint32 at = element.m_Offset;
    // Left 0, top 0x14 = 20, right 0x0b = 11 and bottom 0x1f = 31, with both far edges inclusive:
    // 0 + 12 - 1 and 20 + 12 - 1. Then come an address count of 0 and list mask 4, whose bit 2
    // announces a text list. The next four bytes hold that list's offset, which depends on the
    // layout, so the comparison resumes at +16.
    EXPECT_EQ(image.mid(at, 12), HexBytes("0014 0b1f 00000000 04000000"));
    EXPECT_EQ(image.mid(at + 16, 4), HexBytes("01100000"));

    // list -> text -> glyph list of two 6 x 12 glyphs from the 12-dot table
    const quint32 list = element.m_Lists.at(0);
    EXPECT_EQ(ImageU8(image, list), 1);
    const quint32 record = ImageU32(image, list + 1);
    EXPECT_EQ(ImageU8(image, record), 6);
    const quint32 glyphs = ImageU32(image, record + 1);
    EXPECT_EQ(ImageU8(image, glyphs), 2);
    const int font = DotFontIndex(12);
    for (int i = 0; i < 2; ++i) {
        const quint32 glyph = ImageU32(image, glyphs + 1 + 4 * i);
        // Record kind 7, width 6, height 12. A 6-dot row fits in one byte, so the twelve rows
        // follow from offset 3.
        EXPECT_EQ(image.mid(glyph, 3), HexBytes("07 06 0c"));
        // The table starts at the space character (32) with 12 bytes per character: 'A' is entry
        // 33 and begins at byte 396.
        const unsigned char* table = DotFontTable(font) + ('A' + i - 32) * 12;
        for (int row = 0; row < 12; ++row) {
            // The image stores each row with its bits in the opposite order from the table, so bit
            // 0 moves to bit 7: 0x01 becomes 0x80.
            unsigned char reversed = 0;
            for (int bit = 0; bit < 8; ++bit)
                reversed |= ((table[row] >> bit) & 1) << (7 - bit);
            EXPECT_EQ(ImageU8(image, glyph + 3 + row), reversed) << "glyph " << i << " row " << row;
        }
    }
}

TEST(StaticText, TextsShareListsByTextSizeAndFont)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    const auto& a = project.Add(frame, Text(QStringLiteral("ON"), 2, 1), 0, 0);
    const auto& b = project.Add(frame, Text(QStringLiteral("ON"), 2, 1), 0, 16);
    const auto& windows = project.Add(frame, Text(QStringLiteral("ON"), 2, 0), 0, 32);
    const auto& other = project.Add(frame, Text(QStringLiteral("OFF"), 2, 1), 0, 48);
    Q_UNUSED(a); Q_UNUSED(b); Q_UNUSED(windows); Q_UNUSED(other);
    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const QList<WalkedElement>& texts = walk.m_Frames.at(0).m_Elements;
    // m_Lists holds offsets, so equal lists mean one shared record in the image, not merely equal
    // content.
    EXPECT_EQ(texts[0].m_Lists, texts[1].m_Lists);
    EXPECT_NE(texts[0].m_Lists, texts[2].m_Lists);  // same text in the Windows font
    EXPECT_NE(texts[0].m_Lists, texts[3].m_Lists);
    // what the frames add to the event section's digit glyphs: three texts;
    // the dot font's O, N and F once each, and the Song face's O and N
    CImageTestProject empty;
    const ImageWalk baseline = WalkImage(empty.Compile());
    EXPECT_EQ(walk.m_Texts.size(), baseline.m_Texts.size() + 3);
    EXPECT_EQ(walk.m_Glyphs.size(), baseline.m_Glyphs.size() + 5);
}

TEST(StaticText, ProjectFileRecordAndOlderRecords)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    CStaticText& text = project.Add(frame, Text(QStringLiteral("Hi"), 1, 1, QStringLiteral("DejaVu Sans")), 5, 6);
    text.m_Reserved = 9;
    // Reopen replaces the project, so frame and text must not be used after it. The element is
    // looked up again through Project().
    project.Reopen();
    const auto* read = dynamic_cast<CStaticText*>(project.Project().GetFrameList().GetHead()->GetElementList().GetHead());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetText(), QStringLiteral("Hi"));
    EXPECT_EQ(read->GetFontSize(), 1u);
    EXPECT_EQ(read->m_Reserved, 9u);
    EXPECT_EQ(read->GetFontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(read->GetUseBuiltinFont(), 1u);
    EXPECT_EQ(read->GetLeft(), 5);

    // A version-1 record has no built-in flag.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, CArchive::store);
        // The base part is written by a plain CGraphElement given type 2, followed by the version
        // number 1 and the fields of that version, so the old layout does not depend on what
        // CStaticText writes today.
        CGraphElement base;
        base.SetType(2);
        base.Serialize(ar);
        ar << DWORD(1) << QStringLiteral("old") << DWORD(2) << DWORD(0) << kSong;
        ar.Close();
    }
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    CStaticText old;
    // Starts at 1 so that the 0 expected below can only come from loading the old record.
    old.m_UseBuiltin = 1;
    old.Serialize(ar);
    EXPECT_EQ(old.GetText(), QStringLiteral("old"));
    EXPECT_EQ(old.GetUseBuiltinFont(), 0u);
    // No bytes may remain, which shows that the reader consumed the whole shorter record.
    EXPECT_EQ(buffer.bytesAvailable(), 0);
}

TEST(StaticText, ReverseDrawsLightTextOnADarkField)
{
    CImageTestProject project;
    std::unique_ptr<CStaticText> text(Text(QStringLiteral("I"), 2, 1));
    // One 8 x 16 character has to cover this whole 16 x 32 canvas, two pixels to a dot. Any spot
    // left unpainted would add white to the set of colours and fail the comparison.
    QImage canvas(16, 32, QImage::Format_RGB32);
    auto colours = [&]() {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        text->Draw(painter);
        painter.end();
        QSet<QRgb> seen;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                seen.insert(canvas.pixel(x, y));
        return seen;
    };
    const QRgb lcd = qRgb(0x54, 0xBC, 0x0D);
    const QRgb ink = qRgb(0x20, 0x20, 0x20);
    EXPECT_EQ(colours(), (QSet<QRgb>{lcd, ink}));
    // Taken before the reversed drawing, because each call of colours() repaints the same canvas.
    const QRgb corner = canvas.pixel(0, 0);
    text->SetReverse(1);
    EXPECT_EQ(colours(), (QSet<QRgb>{lcd, ink}));
    EXPECT_EQ(corner, lcd);
    EXPECT_EQ(canvas.pixel(0, 0), ink);
}

} // namespace
