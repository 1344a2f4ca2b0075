/*
 * Checks how a font face name stored in a project leads to a font file, and how the alias table
 * behind it maps names in both directions. The expected files depend on the installed fonts.
 */
#include "FontFaceResolver.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

// The file name is compared without its directory, so the install path doesn't matter. The face
// index picks one font inside a .ttc collection, which can hold several.
struct ResolveCase
{
    const char* m_Face;
    const char* m_FileName;
    int m_FaceIndex;
};

// The suite installs fonts-arphic-uming and fonts-dejavu-core; these are the files
// that must draw the faces projects store.
const ResolveCase kResolveCases[] = {
    {"宋体", "uming.ttc", 0},
    {"新宋体", "uming.ttc", 0},
    {"黑体", "uming.ttc", 0},
    {"simsun", "uming.ttc", 0},
    {"@宋体", "uming.ttc", 0},
    {"AR PL UMing TW", "uming.ttc", 2},
    {"Microsoft Sans Serif", "DejaVuSans.ttf", 0},
    {"MS Sans Serif", "DejaVuSans.ttf", 0},
    {"dejavu sans", "DejaVuSans.ttf", 0},
    {"Courier New", "DejaVuSansMono.ttf", 0},
};

TEST(FontFaceResolver, StoredFacesResolveToTheirSubstituteFiles)
{
    for (const ResolveCase& c : kResolveCases) {
        SCOPED_TRACE(c.m_Face);
        const auto location = ResolveFontFace(QString::fromUtf8(c.m_Face));
        // The lines below dereference the optional, so an unresolved face must end the test here.
        ASSERT_TRUE(location.has_value());
        EXPECT_EQ(QFileInfo(location->m_Path).fileName().toStdString(), c.m_FileName);
        EXPECT_EQ(location->m_FaceIndex, c.m_FaceIndex);
    }
}

TEST(FontFaceResolver, UnknownFaceIsNotSwappedForAnother)
{
    // fontconfig would answer any name with its default font; that must not leak out.
    EXPECT_FALSE(ResolveFontFace("No Such Face 4711").has_value());
    EXPECT_FALSE(ResolveFontFace("").has_value());
    // Once the leading "@" is dropped nothing is left, so this is the empty name again.
    EXPECT_FALSE(ResolveFontFace("@").has_value());
}

TEST(FontFaceResolver, AliasTableRunsBothWays)
{
    EXPECT_EQ(SubstituteFamily("宋体"), "AR PL UMing CN");
    EXPECT_EQ(SubstituteFamily("@Microsoft Sans Serif"), "DejaVu Sans");
    // A family without an alias comes back unchanged, whereas the reverse lookup below answers an
    // unknown family with an empty list.
    EXPECT_EQ(SubstituteFamily("Some Family"), "Some Family");

    // The lower-case spelling shows that the reverse lookup ignores case.
    const QStringList song = WindowsFacesFor("ar pl uming cn");
    EXPECT_TRUE(song.contains("宋体"));
    EXPECT_TRUE(song.contains("新宋体"));
    EXPECT_TRUE(song.contains("黑体"));
    EXPECT_FALSE(song.contains("Microsoft Sans Serif"));
    EXPECT_EQ(WindowsFacesFor("DejaVu Sans").first(), "Microsoft Sans Serif");
    EXPECT_TRUE(WindowsFacesFor("No Such Family").isEmpty());
}

} // namespace
