/*
 * Checks the conversions between locale strings, locale names, language ids, display names and
 * charsets, and then the choice of the user's language. The conversions are lookups that don't
 * depend on the current locale. The SystemLanguage test changes QLocale's default for the whole
 * process, so its fixture resets it afterwards.
 */
#include "LocaleUtils.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>

namespace {

TEST(LocaleUtils, EveryLanguageOfTheLocaleListRoundTrips)
{
    QStringList locales;
    ASSERT_TRUE(GetSystemLocaleList(locales, true));
    ASSERT_FALSE(locales.isEmpty());

    // Languages are also kept in maps keyed by display name, where two with the same name would
    // collapse into one entry.
    QSet<QString> names;
    for (const QString& locale : locales) {
        SCOPED_TRACE(locale.toStdString());
        EXPECT_EQ(locale.size(), 8);
        const LANGID langId = LangIdFromLocaleString(locale);
        // 0 means the string gave no language, so the conversions below would have nothing to work
        // on.
        ASSERT_NE(langId, 0);
        EXPECT_EQ(LangIdFromLocaleName(LocaleNameFromLangId(langId)), langId);
        const QString name = GetLanguageName(langId);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(names.contains(name)) << "display names must tell languages apart";
        names.insert(name);
    }
}

TEST(LocaleUtils, LocaleStringsGiveTheLowSixteenBits)
{
    // Eight hex digits hold 32 bits and the upper half is dropped: 0x00010804 becomes 0x0804. In
    // "000004zz" reading stops at z, leaving 4.
    const struct { const char* m_Text; LANGID m_LangId; } cases[] = {
        {"00000804", 0x0804},
        {"00010804", 0x0804},  // a sort order above the language collapses onto it
        {"00020404", 0x0404},
        {"00000c04", 0x0C04},
        {"000004zz", 0x0004},  // digits are read as far as they go
        {"00", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LangIdFromLocaleString(c.m_Text), c.m_LangId) << c.m_Text;

    // Locale names match without regard to case. Unknown input gives 0 or an empty string,
    // depending on the direction.
    EXPECT_EQ(LangIdFromLocaleName("zh-cn"), 0x0804);
    EXPECT_EQ(LangIdFromLocaleName("xx-YY"), 0);
    EXPECT_TRUE(LocaleNameFromLangId(0x7FFF).isEmpty());
    EXPECT_TRUE(GetLanguageName(0x7FFF).isEmpty());
}

TEST(LocaleUtils, CharsetFollowsThePrimaryLanguage)
{
    // The primary language is the low ten bits of the id. Chinese needs the rest as well: 0x0804
    // and 0x0404 both have primary 0x04 but give 134 and 136. Languages without a charset of their
    // own here give 1.
    const struct { LANGID m_LangId; quint8 m_Charset; } cases[] = {
        {0x0804, 134}, {0x1004, 134}, {0x0404, 136}, {0x0C04, 136}, {0x1404, 136},
        {0x0401, 178}, {0x0408, 161}, {0x040D, 177}, {0x0411, 128}, {0x0412, 129},
        {0x0419, 204}, {0x041E, 222}, {0x041F, 162}, {0x0422, 238}, {0x0423, 238},
        {0x042B, 238}, {0x042C, 238}, {0x0437, 238}, {0x0425, 186}, {0x0426, 186},
        {0x0427, 186}, {0x042A, 163}, {0x0409, 1},   {0x0407, 1},   {0x0415, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharsetFromLangId(c.m_LangId), c.m_Charset) << std::hex << c.m_LangId;
}

TEST(LocaleUtils, SharedNameKeepsTheLaterLangIdInSignedOrder)
{
    // 0x8001 is negative as a signed 16-bit number, so it comes first and 0x0409 wins.
    const LanguageIdMap byId = {{0x0409, "X"}, {0x8001, "X"}, {0x0804, "Y"}};
    EXPECT_EQ(byId.begin()->first, 0x8001);
    LanguageNameMap byName;
    // The map is walked from 0x8001, which is -32767 when signed, to 0x0409, and the later id
    // overwrites the earlier one under "X".
    LanguagesByName(byId, byName);
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName.at("X"), 0x0409);
    EXPECT_EQ(byName.at("Y"), 0x0804);
}

TEST(LocaleUtils, InstalledLanguagesListEveryTableLanguageByName)
{
    QStringList locales;
    GetSystemLocaleList(locales, false);
    LanguageNameMap byName;
    GetInstalledLanguagesByName(byName);
    // The sizes agree only while no two languages share a display name.
    EXPECT_EQ(byName.size(), static_cast<size_t>(locales.size()));
    EXPECT_EQ(byName.at(QStringLiteral("中文(中华人民共和国)")), 0x0804);
    EXPECT_EQ(byName.at(QStringLiteral("英语(美国)")), 0x0409);
}

class SystemLanguage : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so a changed locale doesn't reach later tests.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(SystemLanguage, FollowsTheUserLocale)
{
    const struct { const char* m_Locale; LANGID m_LangId; } cases[] = {
        {"de_AT", 0x0C07},
        {"de_CH", 0x0407},  // not in the table: the first German entry
        {"zh_TW", 0x0404},
        {"C", 0x0804},      // no language: the designer's own
    };
    for (const auto& c : cases) {
        // The default must be set before the call, since the language is worked out from it; an
        // exact region such as de_AT wins over the language's first entry.
        QLocale::setDefault(QLocale(c.m_Locale));
        EXPECT_EQ(GetSystemDefaultLangId(), c.m_LangId) << c.m_Locale;
    }

    QLocale::setDefault(QLocale("ru_RU"));
    LanguageNameMap keyboard;
    GetKeyboardLanguagesByName(keyboard);
    // The keyboard list holds just the user's own language, and the assertion guards the begin()
    // reads below.
    ASSERT_EQ(keyboard.size(), 1u);
    EXPECT_EQ(keyboard.begin()->first, QStringLiteral("俄语"));
    EXPECT_EQ(keyboard.begin()->second, 0x0419);
}

} // namespace
