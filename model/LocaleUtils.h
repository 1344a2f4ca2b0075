#pragma once

#include <QString>
#include <QStringList>

#include <map>

// The languages the designer offers for a project's texts. There is no system locale
// database to ask, so the suite carries its own table of Windows language identifiers
// (LANGID) with their locale names and the Chinese names a Chinese system shows.

using LANGID = quint16;

// LANGID order of the language lists: the identifier taken as a signed 16-bit number.
struct SignedLangIdLess
{
    bool operator()(LANGID a_Left, LANGID a_Right) const
    {
        return static_cast<qint16>(a_Left) < static_cast<qint16>(a_Right);
    }
};

using LanguageIdMap = std::map<LANGID, QString, SignedLangIdLess>;
// Ordered by the UTF-16 code units of the name, no collation.
using LanguageNameMap = std::map<QString, LANGID>;

// GDI character-set codes that CharsetFromLangId gives.
enum : quint8 {
    DEFAULT_CHARSET = 1,
    SHIFTJIS_CHARSET = 128,
    HANGUL_CHARSET = 129,
    GB2312_CHARSET = 134,
    CHINESEBIG5_CHARSET = 136,
    GREEK_CHARSET = 161,
    TURKISH_CHARSET = 162,
    VIETNAMESE_CHARSET = 163,
    HEBREW_CHARSET = 177,
    ARABIC_CHARSET = 178,
    BALTIC_CHARSET = 186,
    RUSSIAN_CHARSET = 204,
    THAI_CHARSET = 222,
    EASTEUROPE_CHARSET = 238,
};

// The display name of a language, empty for a LANGID the table does not know.
QString GetLanguageName(LANGID a_LangId);

// The locale name ("zh-CN") of a LANGID, empty when unknown; and back, 0 when unknown.
QString LocaleNameFromLangId(LANGID a_LangId);
LANGID LangIdFromLocaleName(const QString& a_LocaleName);

// The language of the user's locale (QLocale's default), matched by locale name, then by
// language alone; a locale the table does not know (such as "C") gives Chinese (PRC),
// the language of the designer's own texts.
LANGID GetSystemDefaultLangId();

// Appends one locale string per known language: eight upper-case hexadecimal digits,
// the sort identifier (0) above the LANGID. Every language of the table counts as
// installed, so both values of the flag give the same list. Always succeeds.
bool GetSystemLocaleList(QStringList& a_List, bool a_InstalledOnly);

// The LANGID a locale string stands for: its first two characters dropped, the rest read
// as a hexadecimal number as far as it goes, the low 16 bits taken.
LANGID LangIdFromLocaleString(const QString& a_LocaleString);

void GetInstalledLanguages(LanguageIdMap& a_Map);
void GetInstalledLanguagesByName(LanguageNameMap& a_Map);
// The input language of the session: the system default language.
void GetKeyboardLanguages(LanguageIdMap& a_Map);
void GetKeyboardLanguagesByName(LanguageNameMap& a_Map);

// Turns a LANGID map into a name map; where two LANGIDs share a name the later one in
// signed LANGID order wins.
void LanguagesByName(const LanguageIdMap& a_ById, LanguageNameMap& a_ByName);

// The GDI character set that texts of a language need.
quint8 CharsetFromLangId(LANGID a_LangId);
