#include "CGlyphBitmap.h"
#include "CPointFont.h"
#include "FontFaceResolver.h"
#include "FontText.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

namespace {

const QString kSong = QStringLiteral("宋体");
const QString kSansSerif = QStringLiteral("Microsoft Sans Serif");

// The golden values below hold for these font files only: the Debian
// packages fonts-arphic-uming 0.2.20080216.2-11 and fonts-dejavu-core 2.37-6.
struct PinnedFont
{
    QString face;
    const char* path;
    const char* sha256;
};

const PinnedFont kPinnedFonts[] = {
    {kSong, "/usr/share/fonts/truetype/arphic/uming.ttc",
     "fe952e55617275142d9cefd4d79eade4df446517b0478b2567d9bc7df49f70e2"},
    {kSansSerif, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "abdc775b21b1bc470d50c97e790d276f2054b7504e56e5bd3e64f48d68582322"},
};

QByteArray FileSha256(const QString& a_Path)
{
    QFile file(a_Path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// Counts the font creations of a search.
class CountingFont : public CPointFont
{
public:
    bool Create(int a_Tenths, const QString& a_FaceName) override
    {
        ++m_Creations;
        return CPointFont::Create(a_Tenths, a_FaceName);
    }
    int m_Creations = 0;
};

// A face with one fixed size, whatever size is asked for (as a raster font
// behaves): its height never changes during a search.
class FixedSizeFont : public CountingFont
{
public:
    bool Create(int, const QString& a_FaceName) override { return CountingFont::Create(120, a_FaceName); }
};

} // namespace

TEST(FontRendering, GoldenValuesUseThePinnedFontFiles)
{
    for (const PinnedFont& pinned : kPinnedFonts) {
        SCOPED_TRACE(pinned.face.toStdString());
        const std::optional<FontFileLocation> file = ResolveFontFace(pinned.face);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->m_Path, QString::fromLatin1(pinned.path));
        EXPECT_EQ(FileSha256(file->m_Path), QByteArray(pinned.sha256))
            << "the installed font package changed: the golden values of this file must be checked again";
    }
}

// Sizes in tenths of a point, and the cell height reached. 32 dots of DejaVu
// Sans are never met exactly (31 at 27 pixels per em, 33 at 28): the search
// passes the height from below and ends one tenth smaller.
TEST(FontRendering, PointSizeSearchOfThePinnedFonts)
{
    struct Case { QString face; int height, tenths, cell; };
    const Case cases[] = {
        {kSong, 12, 86, 12},       {kSong, 16, 123, 16},       {kSong, 24, 176, 24},
        {kSong, 32, 228, 32},      {kSansSerif, 12, 78, 11},   {kSansSerif, 16, 108, 16},
        {kSansSerif, 24, 161, 24}, {kSansSerif, 32, 206, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.face.toStdString() << " " << c.height);
        CPointFont font;
        ASSERT_TRUE(GetFontPointSizeForHeight(font, c.face, c.height));
        EXPECT_EQ(font.GetPointSize(), c.tenths);
        EXPECT_EQ(font.GetCellHeight(), c.cell);
        EXPECT_EQ(GetTextExtentInFont(font, c.face).height(), c.cell);
    }
}

TEST(FontRendering, SearchRefusesEmptyFaceAndHeightWithoutCreatingAFont)
{
    CountingFont font;
    EXPECT_FALSE(GetFontPointSizeForHeight(font, QString(), 16));
    EXPECT_FALSE(GetFontPointSizeForHeight(font, kSong, 0));
    EXPECT_FALSE(GetFontPointSizeForHeight(font, kSong, -3));
    EXPECT_EQ(font.m_Creations, 0);
}

TEST(FontRendering, SearchResultsAreRememberedPerFaceAndHeight)
{
    // An unknown face is not swapped for another font; the failure is kept.
    CountingFont unknown;
    EXPECT_FALSE(GetFontPointSizeForHeight(unknown, QStringLiteral("No Such Face 7"), 16));
    EXPECT_EQ(unknown.m_Creations, 1);
    CountingFont again;
    EXPECT_FALSE(GetFontPointSizeForHeight(again, QStringLiteral("No Such Face 7"), 16));
    EXPECT_EQ(again.m_Creations, 0);

    // A size found is created at once the next time.
    CountingFont first;
    ASSERT_TRUE(GetFontPointSizeForHeight(first, kSong, 19));
    CountingFont second;
    ASSERT_TRUE(GetFontPointSizeForHeight(second, kSong, 19));
    EXPECT_EQ(second.m_Creations, 1);
    EXPECT_EQ(second.GetPointSize(), first.GetPointSize());
}

// A face whose height never reaches the target ends the search as not found,
// upwards as well as downwards.
TEST(FontRendering, SearchIsBoundedForFixedSizeFaces)
{
    FixedSizeFont tooSmall;
    EXPECT_FALSE(GetFontPointSizeForHeight(tooSmall, kSong, 40));
    EXPECT_LE(tooSmall.m_Creations, 4 * 10 * 40);

    FixedSizeFont tooLarge;
    EXPECT_FALSE(GetFontPointSizeForHeight(tooLarge, kSansSerif, 3));
    EXPECT_LE(tooLarge.m_Creations, 10 * 3);
}

TEST(FontRendering, TextExtentIsTheSumOfAdvances)
{
    CPointFont font;
    ASSERT_TRUE(FindPointSizeForHeight(font, kSansSerif, 16));
    const int a = GetTextExtentInFont(font, QStringLiteral("A")).width();
    const int w = GetTextExtentInFont(font, QStringLiteral("W")).width();
    EXPECT_GT(a, 0);
    EXPECT_EQ(GetTextExtentInFont(font, QStringLiteral("AWA")).width(), 2 * a + w);
    EXPECT_EQ(GetTextExtentInFont(font, QString()), QSize(0, 16));
}

// Golden glyphs: a character from the 16-dot bitmap strike of the Song face
// and an outline character of the sans-serif face, hinted black and white,
// with its descender at the bottom of the cell.
TEST(FontRendering, GlyphsFromFontsAreTheGoldenDots)
{
    struct Case { QString face; int height; char16_t ch; int width; const char* rows; };
    const Case cases[] = {
        {kSong, 16, u'中', 16,
         "8001800080008020fe7f822082208220fe3f8220800080008000800080000000"},
        {kSansSerif, 16, u'g', 9,
         "00000000000000000000b800c4008200820082008200c400b8008000c4007800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        for (int run = 0; run < 2; ++run) {
            CGlyphBitmap glyph;
            ASSERT_TRUE(glyph.CreateFromFont(c.face, c.height, QChar(c.ch)));
            EXPECT_EQ(glyph.GetWidth(), c.width);
            EXPECT_EQ(glyph.GetHeight(), c.height);
            EXPECT_EQ(glyph.GetTotalBytes(), glyph.GetRows().size());
            EXPECT_EQ(glyph.GetRows().toHex(), QByteArray(c.rows));
        }
    }
}

TEST(FontRendering, GlyphIsAsHighAsAskedAndAsWideAsItsAdvance)
{
    for (int height : {12, 24, 32}) {
        SCOPED_TRACE(height);
        CPointFont font;
        ASSERT_TRUE(FindPointSizeForHeight(font, kSong, height));
        CGlyphBitmap glyph;
        ASSERT_TRUE(glyph.CreateFromFont(kSong, height, QChar(u'字')));
        EXPECT_EQ(glyph.GetHeight(), height);
        EXPECT_EQ(glyph.GetWidth(), font.GetAdvance(QChar(u'字')));
        EXPECT_EQ(glyph.GetRows().size(), glyph.GetBytesPerRow() * height);
    }
    CGlyphBitmap unknown;
    EXPECT_FALSE(unknown.CreateFromFont(QStringLiteral("No Such Face 7"), 16, QChar('A')));
}
