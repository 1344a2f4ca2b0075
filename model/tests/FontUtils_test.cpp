/*
 * Checks the font lists given per charset and the full names found for a face. The two functions
 * treat the caller's list differently: EnumFontsForCharset appends to it, while GetFontFullNames
 * replaces what it held, so some tests start from a filled list.
 */
#include "FontUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(FontUtils, ChineseFontListHoldsTheSongFacesButNoLatinOnlyFont)
{
    QStringList fonts;
    EnumFontsForCharset(134, fonts, true);
    for (const char* face : {"宋体", "新宋体", "黑体", "SimSun", "AR PL UMing CN"})
        EXPECT_TRUE(fonts.contains(QString::fromUtf8(face))) << face;
    EXPECT_FALSE(fonts.contains("Microsoft Sans Serif"));
    EXPECT_FALSE(fonts.contains("DejaVu Sans"));
    // A missing name has index -1 and could pass here, so the contains checks above are needed
    // too.
    EXPECT_LT(fonts.indexOf("宋体"), fonts.indexOf("AR PL UMing CN"));
}

TEST(FontUtils, FontListsPerCharset)
{
    const struct { quint8 m_Charset; const char* m_Listed; } cases[] = {
        {1, "宋体"},
        {1, "Microsoft Sans Serif"},
        {1, "DejaVu Sans"},
        {204, "Microsoft Sans Serif"},
        {161, "DejaVu Sans"},
        {136, "新細明體"},
    };
    for (const auto& c : cases) {
        QStringList fonts;
        EnumFontsForCharset(c.m_Charset, fonts, true);
        EXPECT_TRUE(fonts.contains(QString::fromUtf8(c.m_Listed))) << int(c.m_Charset) << " " << c.m_Listed;
        // removeDuplicates returns how many entries it removed, so 0 means the list had no
        // repeats.
        EXPECT_EQ(fonts.removeDuplicates(), 0) << int(c.m_Charset);
    }
}

TEST(FontUtils, EnumerationAppendsAndSkipsNamesAlreadyListed)
{
    QStringList fonts{"first", "宋体"};
    EnumFontsForCharset(134, fonts, true);
    EXPECT_EQ(fonts.first(), "first");
    EXPECT_EQ(fonts.count("宋体"), 1);

    QStringList none{"kept"};
    // No font matches this charset, and the list must come back as it was, not cleared.
    EnumFontsForCharset(77, none, true);
    EXPECT_EQ(none, QStringList{"kept"});
}

TEST(FontUtils, FullNamesComeFromTheSubstituteFont)
{
    QStringList names{"stale"};
    GetFontFullNames("宋体", names);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_FALSE(names.contains("stale"));

    QStringList vertical;
    GetFontFullNames("@宋体", vertical);
    // The loop indexes both lists by the same position, so their sizes must match first.
    ASSERT_EQ(vertical.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(vertical[i], "@" + names[i]);

    QStringList unknown{"stale"};
    // A failed lookup still clears the old content.
    GetFontFullNames("No Such Face 4711", unknown);
    EXPECT_TRUE(unknown.isEmpty());
}

} // namespace
