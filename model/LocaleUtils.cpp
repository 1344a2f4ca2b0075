/*
 * Translates between Windows language identifiers, locale names, display names and character sets,
 * mostly by linear search of one constant table. The default language is worked out from QLocale
 * and kept until the default locale changes. The list of installed languages goes through text:
 * GetSystemLocaleList writes each identifier as hexadecimal digits, and LangIdFromLocaleString
 * reads it back before GetInstalledLanguages fills its map. The by-name functions first build a
 * map by identifier and then turn it round with LanguagesByName.
 */
#include "LocaleUtils.h"

#include <QLocale>

namespace {

// One row of the table. The order of the rows matters to LangIdOfLocale: when only the language
// part matches, the first row with that language is taken.
struct LanguageEntry
{
    LANGID m_LangId;
    const char* m_LocaleName;
    const char16_t* m_DisplayName;
};

// LANGID = primary language | sublanguage << 10.
constexpr LanguageEntry kLanguages[] = {
    {0x0401, "ar-SA", u"阿拉伯语(沙特阿拉伯)"},
    {0x0404, "zh-TW", u"中文(台湾)"},
    {0x0405, "cs-CZ", u"捷克语"},
    {0x0406, "da-DK", u"丹麦语"},
    {0x0407, "de-DE", u"德语(德国)"},
    {0x0408, "el-GR", u"希腊语"},
    {0x0409, "en-US", u"英语(美国)"},
    {0x040B, "fi-FI", u"芬兰语"},
    {0x040C, "fr-FR", u"法语(法国)"},
    {0x040D, "he-IL", u"希伯来语"},
    {0x040E, "hu-HU", u"匈牙利语"},
    {0x0410, "it-IT", u"意大利语(意大利)"},
    {0x0411, "ja-JP", u"日语"},
    {0x0412, "ko-KR", u"朝鲜语"},
    {0x0413, "nl-NL", u"荷兰语(荷兰)"},
    {0x0414, "nb-NO", u"挪威语(伯克梅尔)"},
    {0x0415, "pl-PL", u"波兰语"},
    {0x0416, "pt-BR", u"葡萄牙语(巴西)"},
    {0x0418, "ro-RO", u"罗马尼亚语"},
    {0x0419, "ru-RU", u"俄语"},
    {0x041A, "hr-HR", u"克罗地亚语"},
    {0x041B, "sk-SK", u"斯洛伐克语"},
    {0x041D, "sv-SE", u"瑞典语"},
    {0x041E, "th-TH", u"泰语"},
    {0x041F, "tr-TR", u"土耳其语"},
    {0x0422, "uk-UA", u"乌克兰语"},
    {0x0423, "be-BY", u"白俄罗斯语"},
    {0x0424, "sl-SI", u"斯洛文尼亚语"},
    {0x0425, "et-EE", u"爱沙尼亚语"},
    {0x0426, "lv-LV", u"拉脱维亚语"},
    {0x0427, "lt-LT", u"立陶宛语"},
    {0x042A, "vi-VN", u"越南语"},
    {0x042B, "hy-AM", u"亚美尼亚语"},
    {0x042C, "az-Latn-AZ", u"阿塞拜疆语(拉丁文)"},
    {0x0437, "ka-GE", u"格鲁吉亚语"},
    {0x0804, "zh-CN", u"中文(中华人民共和国)"},
    {0x0809, "en-GB", u"英语(英国)"},
    {0x080C, "fr-BE", u"法语(比利时)"},
    {0x0816, "pt-PT", u"葡萄牙语(葡萄牙)"},
    {0x0C04, "zh-HK", u"中文(香港特别行政区)"},
    {0x0C07, "de-AT", u"德语(奥地利)"},
    {0x0C0A, "es-ES", u"西班牙语(西班牙)"},
    {0x1004, "zh-SG", u"中文(新加坡)"},
    {0x1404, "zh-MO", u"中文(澳门特别行政区)"},
};

constexpr LANGID kChinesePrc = 0x0804;

// The result points into the constant table, so it stays valid and is not to be freed. It is null
// for an unknown identifier, which the callers turn into an empty string.
const LanguageEntry* FindEntry(LANGID a_LangId)
{
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.m_LangId == a_LangId)
            return &entry;
    }
    return nullptr;
}

// Keeps what stands before the first hyphen: "az-Latn-AZ" gives "az", and a name without a hyphen
// comes back whole.
QString LanguagePart(const QString& a_LocaleName)
{
    return a_LocaleName.section(u'-', 0, 0);
}

// Gives 0..15 for a digit of either case and -1 for any other character, which ends the number in
// LangIdFromLocaleString.
int HexDigitValue(QChar a_Char)
{
    const char16_t c = a_Char.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

QString GetLanguageName(LANGID a_LangId)
{
    const LanguageEntry* entry = FindEntry(a_LangId);
    return entry ? QString::fromUtf16(entry->m_DisplayName) : QString();
}

QString LocaleNameFromLangId(LANGID a_LangId)
{
    const LanguageEntry* entry = FindEntry(a_LangId);
    return entry ? QString::fromLatin1(entry->m_LocaleName) : QString();
}

// Returning 0 for an unknown name is unambiguous because no row has the identifier 0;
// LangIdOfLocale relies on this when it tests the result.
LANGID LangIdFromLocaleName(const QString& a_LocaleName)
{
    for (const LanguageEntry& entry : kLanguages) {
        if (a_LocaleName.compare(QLatin1String(entry.m_LocaleName), Qt::CaseInsensitive) == 0)
            return entry.m_LangId;
    }
    return 0;
}

namespace {

// The language of a locale, matched by locale name, then by language alone;
// Chinese (PRC) for a locale the table does not know.
LANGID LangIdOfLocale(const QLocale& a_Locale)
{
    // QLocale joins its parts with an underscore, the table with a hyphen: "de_DE" has to become
    // "de-DE" to match.
    const QString name = a_Locale.name().replace(u'_', u'-');
    if (const LANGID exact = LangIdFromLocaleName(name))
        return exact;
    // A region without a row of its own falls back to its language: "en-AU" gives the first "en"
    // row, 0x0409. For "zh" the first row is 0x0404, not the PRC entry.
    const QString language = LanguagePart(name);
    for (const LanguageEntry& entry : kLanguages) {
        if (language.compare(LanguagePart(QLatin1String(entry.m_LocaleName)), Qt::CaseInsensitive) == 0)
            return entry.m_LangId;
    }
    return kChinesePrc;
}

} // namespace

LANGID GetSystemDefaultLangId()
{
    // Every text element created asks for it, so the answer is kept for as
    // long as the default locale stays the one it was worked out for.
    static QLocale s_Locale(QLocale::C);
    // The C locale is not in the table, so this starts as Chinese (PRC), which is already the
    // right answer if the default locale is C.
    static LANGID s_LangId = LangIdOfLocale(s_Locale);
    const QLocale current;
    if (current != s_Locale) {
        // The identifier and the locale it belongs to are replaced together; otherwise the next
        // call would compare against the wrong locale.
        s_LangId = LangIdOfLocale(current);
        s_Locale = current;
    }
    return s_LangId;
}

bool GetSystemLocaleList(QStringList& a_List, bool a_InstalledOnly)
{
    Q_UNUSED(a_InstalledOnly);
    // 0x040B becomes "0000040B". Entries already in a_List stay in front.
    for (const LanguageEntry& entry : kLanguages)
        a_List.append(QStringLiteral("%1").arg(entry.m_LangId, 8, 16, QChar(u'0')).toUpper());
    return true;
}

// "0000040B" loses its first two characters and "00040B" is read as 0x040B. A string of two
// characters or fewer gives 0, as does one whose third character is neither blank nor a
// hexadecimal digit.
LANGID LangIdFromLocaleString(const QString& a_LocaleString)
{
    // The digits are read like "%x" reads them: leading blanks skipped, then hexadecimal
    // digits as far as they go (the value wraps at 32 bits).
    const QString digits = a_LocaleString.mid(2).trimmed();
    quint32 value = 0;
    for (QChar c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<quint32>(digit);
    }
    // Drops whatever stands above the LANGID, such as the sort identifier: 0x010407 gives 0x0407.
    return static_cast<LANGID>(value & 0xFFFF);
}

// Adds to the map without clearing it; a language that is already there keeps its name.
void GetInstalledLanguages(LanguageIdMap& a_Map)
{
    QStringList locales;
    GetSystemLocaleList(locales, true);
    for (const QString& locale : locales) {
        const LANGID langId = LangIdFromLocaleString(locale);
        if (!a_Map.contains(langId))
            a_Map.emplace(langId, GetLanguageName(langId));
    }
}

void GetKeyboardLanguages(LanguageIdMap& a_Map)
{
    const LANGID langId = GetSystemDefaultLangId();
    if (!a_Map.contains(langId))
        a_Map.emplace(langId, GetLanguageName(langId));
}

// Adds to a_ByName without clearing it, and a name already there gets the new identifier.
void LanguagesByName(const LanguageIdMap& a_ById, LanguageNameMap& a_ByName)
{
    for (const auto& [langId, name] : a_ById)
        a_ByName[name] = langId;
}

void GetInstalledLanguagesByName(LanguageNameMap& a_Map)
{
    LanguageIdMap byId;
    GetInstalledLanguages(byId);
    LanguagesByName(byId, a_Map);
}

void GetKeyboardLanguagesByName(LanguageNameMap& a_Map)
{
    LanguageIdMap byId;
    GetKeyboardLanguages(byId);
    LanguagesByName(byId, a_Map);
}

quint8 CharsetFromLangId(LANGID a_LangId)
{
    // The low ten bits are the primary language, the six above them the sublanguage: 0x0C04 splits
    // into 0x04 and 3.
    const int primary = a_LangId & 0x3FF;
    const int sublanguage = a_LangId >> 10;
    switch (primary) {
    case 0x01: return ARABIC_CHARSET;
    case 0x04:
        // Sublanguages 1, 3 and 5 are Taiwan, Hong Kong and Macao, which write traditional
        // characters. The PRC (2) and Singapore (4) get the simplified set.
        return (sublanguage == 1 || sublanguage == 3 || sublanguage == 5) ? CHINESEBIG5_CHARSET
                                                                            : GB2312_CHARSET;
    case 0x08: return GREEK_CHARSET;
    case 0x0D: return HEBREW_CHARSET;
    case 0x11: return SHIFTJIS_CHARSET;
    case 0x12: return HANGUL_CHARSET;
    case 0x19: return RUSSIAN_CHARSET;
    case 0x1E: return THAI_CHARSET;
    case 0x1F: return TURKISH_CHARSET;
    case 0x22: case 0x23: case 0x2B: case 0x2C: case 0x37: return EASTEUROPE_CHARSET;
    case 0x25: case 0x26: case 0x27: return BALTIC_CHARSET;
    case 0x2A: return VIETNAMESE_CHARSET;
    // Languages without a case above, such as English (0x09), end here.
    default: return DEFAULT_CHARSET;
    }
}
