/*
 * Lists font names for the dialogs in two ways. EnumFontsForCharset turns a character set into a
 * sample language, has fontconfig list the families that cover it, and merges them with their
 * Windows faces into the caller's list. GetFontFullNames resolves one face to a file, reads the
 * raw "name" table through FreeType and leaves the decoding to FullNamesFromNameTable.
 */
#include "FontUtils.h"

#include "FontFaceResolver.h"
#include "FontNameTable.h"
#include "LocaleUtils.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <QFile>

#include <algorithm>

namespace {

// A language whose coverage stands for the whole character set; nullptr: every font.
// Unknown character sets are marked by an empty string.
const char* RepresentativeLanguage(quint8 a_Charset)
{
    switch (a_Charset) {
    case DEFAULT_CHARSET: return nullptr;
    case SHIFTJIS_CHARSET: return "ja";
    case HANGUL_CHARSET: return "ko";
    case GB2312_CHARSET: return "zh-cn";
    case CHINESEBIG5_CHARSET: return "zh-tw";
    case GREEK_CHARSET: return "el";
    case TURKISH_CHARSET: return "tr";
    case VIETNAMESE_CHARSET: return "vi";
    case HEBREW_CHARSET: return "he";
    case ARABIC_CHARSET: return "ar";
    case BALTIC_CHARSET: return "lt";
    case RUSSIAN_CHARSET: return "ru";
    case THAI_CHARSET: return "th";
    case EASTEUROPE_CHARSET: return "pl";
    default: return "";
    }
}

// Every family name of the fonts that cover the language (all fonts for nullptr).
QStringList InstalledFamilies(const char* a_Language, bool a_OutlineOnly)
{
    FcPattern* pattern = FcPatternCreate();
    if (a_Language) {
        FcLangSet* languages = FcLangSetCreate();
        FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(a_Language));
        // The pattern takes its own copy of the language set, so the set can be destroyed at once.
        FcPatternAddLangSet(pattern, FC_LANG, languages);
        FcLangSetDestroy(languages);
    }
    if (a_OutlineOnly)
        FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // Only the family names are requested, as nothing else is read from the results. The null
    // pointer ends the argument list.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);

    QStringList families;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k)
            families.append(QString::fromUtf8(reinterpret_cast<const char*>(family)));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);

    // Different fonts can share a family name. Exact repeats are removed, but names that differ
    // only in case both stay, and the sort treats them as equal, so their order is not fixed.
    families.removeDuplicates();
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return families;
}

void AppendUnlisted(QStringList& a_List, const QString& a_Name)
{
    if (!a_List.contains(a_Name, Qt::CaseSensitive))
        a_List.append(a_Name);
}

QByteArray ReadNameTable(const FontFileLocation& a_Location)
{
    QByteArray table;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return table;
    FT_Face face = nullptr;
    if (FT_New_Face(library, QFile::encodeName(a_Location.m_Path).constData(), a_Location.m_FaceIndex, &face) == 0) {
        FT_ULong length = 0;
        // With no buffer and a length of 0, FreeType only reports the table's size; the second
        // call then fills the resized array. If that call fails the array is emptied, so partly
        // filled bytes are never decoded.
        if (FT_Load_Sfnt_Table(face, TTAG_name, 0, nullptr, &length) == 0 && length > 0) {
            table.resize(static_cast<qsizetype>(length));
            if (FT_Load_Sfnt_Table(face, TTAG_name, 0, reinterpret_cast<FT_Byte*>(table.data()), &length) != 0)
                table.clear();
        }
        // The face goes before its library, because FT_Done_FreeType also discards faces that are
        // still open and would leave this handle dangling.
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return table;
}

} // namespace

void EnumFontsForCharset(quint8 a_Charset, QStringList& a_List, bool a_TrueTypeOnly)
{
    const char* language = RepresentativeLanguage(a_Charset);
    if (language && *language == '\0')
        return;
    const QStringList families = InstalledFamilies(language, a_TrueTypeOnly);
    for (const QString& family : families) {
        for (const QString& windowsFace : WindowsFacesFor(family))
            AppendUnlisted(a_List, windowsFace);
    }
    // A second pass, so that installed names follow the whole group of Windows faces and are not
    // mixed in with it.
    for (const QString& family : families)
        AppendUnlisted(a_List, family);
}

void GetFontFullNames(const QString& a_Face, QStringList& a_List)
{
    // Cleared before the look-up, so a face that cannot be resolved leaves no names from an
    // earlier call.
    a_List.clear();
    const auto location = ResolveFontFace(a_Face);
    if (!location)
        return;
    const QStringList names = FullNamesFromNameTable(ReadNameTable(*location));
    // ResolveFontFace drops the '@' to find the file, so the mark has to be put back on each name
    // here.
    const QString prefix = a_Face.startsWith(u'@') ? QStringLiteral("@") : QString();
    for (const QString& name : names)
        a_List.append(prefix + name);
}
