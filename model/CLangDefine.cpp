/*
 * Keeps the project's language list and picks a font for a language. The constructor puts one
 * entry in the list, so index 0 has an answer before a project is loaded. Both getters fall back
 * to the system's default language for a negative index as well as one past the end, so callers
 * need no range check.
 */
#include "CLangDefine.h"

#include "CArchive.h"
#include "FontUtils.h"
#include "LocaleUtils.h"

#include <QHash>

IMPLEMENT_SERIAL(CLangDefine, CObject, 0)

namespace {
constexpr DWORD kLangDefineVersion = 1;
}

QString DefaultFontForLang(quint16 a_LangId)
{
    // Every new project asks; the font list is searched once per language.
    static QHash<quint16, QString> s_Defaults;
    const auto known = s_Defaults.constFind(a_LangId);
    if (known != s_Defaults.constEnd())
        return *known;
    QStringList fonts;
    EnumFontsForCharset(CharsetFromLangId(a_LangId), fonts, false);
    const QString song = QStringLiteral("宋体");
    const QString font = fonts.contains(song) ? song : QStringLiteral("Microsoft Sans Serif");
    // The fallback name is kept too, so a font installed later goes unnoticed until a restart.
    s_Defaults.insert(a_LangId, font);
    return font;
}

CLangDefine::CLangDefine()
{
    const quint16 langId = GetSystemDefaultLangId();
    m_Items.AddTail(new CLangDefineItem(langId, DefaultFontForLang(langId)));
}

QString CLangDefine::GetFontName(int a_Index) const
{
    if (a_Index >= 0 && a_Index < m_Items.GetCount())
        return m_Items.GetAt(a_Index)->m_FontName;
    return DefaultFontForLang(GetSystemDefaultLangId());
}

quint16 CLangDefine::GetLangId(int a_Index) const
{
    if (a_Index >= 0 && a_Index < m_Items.GetCount())
        return m_Items.GetAt(a_Index)->m_LangId;
    return GetSystemDefaultLangId();
}

void CLangDefine::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kLangDefineVersion;
    } else {
        DWORD version = 0;
        ar >> version;
    }
    // The items follow the list's own version number, when storing and when loading.
    m_Items.Serialize(ar);
}
