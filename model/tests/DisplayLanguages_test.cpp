/*
 * Checks a display language list: the entry a new one starts with, what lookups outside it answer,
 * and its archive record. The starting entry and the fallback answers depend on QLocale's default,
 * so the tests that check them set a locale before building the list. Store and Load both run
 * Serialize, and the archive passed in decides the direction.
 */
#include "ArchiveBytes.h"
#include "CArchive.h"
#include "CLangDefine.h"
#include "LocaleUtils.h"
#include "ModelClasses.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

const QString kSong = QStringLiteral("\u5b8b\u4f53");
const QString kSansSerif = QStringLiteral("Microsoft Sans Serif");

// Runs the test under a user locale and restores the previous one.
class ScopedLocale
{
public:
    // The initializer saves the current default before the body replaces it, so the destructor
    // puts back the caller's locale and not the test's.
    explicit ScopedLocale(const char* a_Name) : m_Previous(QLocale()) { QLocale::setDefault(QLocale(a_Name)); }
    ~ScopedLocale() { QLocale::setDefault(m_Previous); }

private:
    QLocale m_Previous;
};

QByteArray Store(CLangDefine& a_Langs)
{
    return StoreArchive([&](CArchive& ar) { a_Langs.Serialize(ar); });
}

void Load(const QByteArray& a_Bytes, CLangDefine& a_Langs)
{
    LoadArchive(a_Bytes, [&](CArchive& ar) { a_Langs.Serialize(ar); });
}

TEST(DisplayLanguages, NewListHoldsTheSystemLanguageWithItsDefaultFont)
{
    struct Case { const char* locale; quint16 langId; QString font; };
    const Case cases[] = {
        {"zh_CN", 0x0804, kSong},        // the GB2312 fonts include the Song face
        {"ar_SA", 0x0401, kSansSerif},   // the Arabic ones do not
    };
    for (const Case& c : cases) {
        ScopedLocale locale(c.locale);
        CLangDefine langs;
        ASSERT_EQ(langs.m_Items.GetCount(), 1) << c.locale;
        EXPECT_EQ(langs.GetLangId(0), c.langId) << c.locale;
        EXPECT_EQ(langs.GetFontName(0), c.font) << c.locale;
    }
}

TEST(DisplayLanguages, IndexPastTheEndGivesTheSystemDefaults)
{
    ScopedLocale locale("zh_CN");
    CLangDefine langs;
    // The first entry gets another font so that the fallback below, the Song face, can't have come
    // from entry 0.
    langs.m_Items.GetAt(0)->m_FontName = QStringLiteral("DejaVu Sans");
    langs.m_Items.AddTail(new CLangDefineItem(0x0409, QStringLiteral("Arial")));
    EXPECT_EQ(langs.GetFontName(1), QStringLiteral("Arial"));
    // The list holds two entries, so 2 is the first index past the end; a negative index takes the
    // same fallback.
    for (const int index : {2, 3, -1}) {
        EXPECT_EQ(langs.GetFontName(index), kSong) << index;
        EXPECT_EQ(langs.GetLangId(index), 0x0804) << index;
    }
}

TEST(DisplayLanguages, ListRoundTripsInOrderAndReplacesTheEntriesHeld)
{
    RegisterModelClasses();
    CLangDefine written;
    // Without this the constructor's own entry would be stored too, and the count would be 3.
    written.m_Items.DeleteAll();
    written.m_Items.AddTail(new CLangDefineItem(0x0409, QStringLiteral("Tahoma")));
    written.m_Items.AddTail(new CLangDefineItem(0x0804, kSong));
    const QByteArray bytes = Store(written);
    // version, count, then a class record naming the entry class
    EXPECT_EQ(bytes.left(6), QByteArray::fromHex("010000000200"));
    EXPECT_TRUE(bytes.contains("CLangDefineItem"));

    CLangDefine read;  // holds its own default entry, which the read replaces
    Load(bytes, read);
    // Appending to the default entry would give 3 here. The assertion stops the test before
    // entries are read by index.
    ASSERT_EQ(read.m_Items.GetCount(), 2);
    EXPECT_EQ(read.GetLangId(0), 0x0409);
    EXPECT_EQ(read.GetFontName(0), QStringLiteral("Tahoma"));
    EXPECT_EQ(read.GetLangId(1), 0x0804);
    EXPECT_EQ(read.GetFontName(1), kSong);
}

} // namespace
