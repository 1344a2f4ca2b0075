/*
 * Finds the installed font file that draws a stored face name. ResolveFontFace sends the name
 * through SubstituteFamily, which consults the alias table, and lets MatchFamily ask fontconfig
 * for the resulting family. Answers go into a cache shared by all callers and guarded by a mutex.
 * WindowsFacesFor reads the same table in the other direction, so a new alias takes effect both
 * ways.
 */
#include "FontFaceResolver.h"

#include <fontconfig/fontconfig.h>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct FaceAlias
{
    const char16_t* m_WindowsFace;
    const char* m_Family;
};

// Windows faces that projects name, with the installed family that stands in for each.
// The Chinese faces are all drawn by the AR PL UMing fonts (fonts-arphic-uming), the
// Latin ones by DejaVu (fonts-dejavu-core).
constexpr FaceAlias kFaceAliases[] = {
    {u"宋体", "AR PL UMing CN"},
    {u"SimSun", "AR PL UMing CN"},
    {u"新宋体", "AR PL UMing CN"},
    {u"NSimSun", "AR PL UMing CN"},
    {u"黑体", "AR PL UMing CN"},
    {u"SimHei", "AR PL UMing CN"},
    {u"楷体", "AR PL UMing CN"},
    {u"KaiTi", "AR PL UMing CN"},
    {u"楷体_GB2312", "AR PL UMing CN"},
    {u"仿宋", "AR PL UMing CN"},
    {u"FangSong", "AR PL UMing CN"},
    {u"仿宋_GB2312", "AR PL UMing CN"},
    {u"微软雅黑", "AR PL UMing CN"},
    {u"Microsoft YaHei", "AR PL UMing CN"},
    {u"新細明體", "AR PL UMing TW"},
    {u"PMingLiU", "AR PL UMing TW"},
    {u"細明體", "AR PL UMing TW"},
    {u"MingLiU", "AR PL UMing TW"},
    {u"Microsoft Sans Serif", "DejaVu Sans"},
    {u"MS Sans Serif", "DejaVu Sans"},
    {u"Arial", "DejaVu Sans"},
    {u"Tahoma", "DejaVu Sans"},
    {u"Times New Roman", "DejaVu Serif"},
    {u"Courier New", "DejaVu Sans Mono"},
};

QString WithoutVerticalMark(const QString& a_Face)
{
    return a_Face.startsWith(u'@') ? a_Face.mid(1) : a_Face;
}

// A font can carry several family names, for instance one per language, so the values are compared
// one by one until fontconfig has no more.
bool PatternHasFamily(FcPattern* a_Pattern, const QString& a_Family)
{
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(a_Pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (QString::fromUtf8(reinterpret_cast<const char*>(family))
                .compare(a_Family, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<FontFileLocation> MatchFamily(const QString& a_Family)
{
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = a_Family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // Both substitutions have to run before FcFontMatch: the first applies the configuration's
    // rules, the second fills in properties that the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    std::optional<FontFileLocation> location;
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    int index = 0;
    if (match && PatternHasFamily(match, a_Family)
        && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch)
            index = 0;
        // The path is copied into a QString here because file points into match, which is
        // destroyed below.
        location = FontFileLocation{QString::fromUtf8(reinterpret_cast<const char*>(file)), index};
    }
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return location;
}

} // namespace

QString SubstituteFamily(const QString& a_Face)
{
    const QString face = WithoutVerticalMark(a_Face);
    for (const FaceAlias& alias : kFaceAliases) {
        // "SimSun", "simsun" and "@SimSun" all end at "AR PL UMing CN".
        if (face.compare(QString::fromUtf16(alias.m_WindowsFace), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(alias.m_Family);
    }
    return face;
}

// Several faces can share one family: "DejaVu Sans" gives Microsoft Sans Serif, MS Sans Serif,
// Arial and Tahoma.
QStringList WindowsFacesFor(const QString& a_Family)
{
    QStringList faces;
    for (const FaceAlias& alias : kFaceAliases) {
        if (a_Family.compare(QLatin1String(alias.m_Family), Qt::CaseInsensitive) == 0)
            faces.append(QString::fromUtf16(alias.m_WindowsFace));
    }
    return faces;
}

std::optional<FontFileLocation> ResolveFontFace(const QString& a_Face)
{
    const QString family = SubstituteFamily(a_Face);
    // An empty name, or a lone "@", ends here and reaches neither the cache nor fontconfig.
    if (family.isEmpty())
        return std::nullopt;

    // Installed fonts do not change while the program runs, and the renderer asks for
    // the same few faces for every glyph, so each answer is kept.
    static QMutex cacheLock;
    // Failed look-ups are kept as empty values too, so an unknown face costs one fontconfig query
    // and not one per call. The case-folded key lets spellings that differ only in case share an
    // entry.
    static QHash<QString, std::optional<FontFileLocation>> cache;
    const QString key = family.toCaseFolded();
    // Held during MatchFamily as well, so threads asking for the same new family do not both query
    // it. The returned copy is made before the lock is released.
    QMutexLocker locker(&cacheLock);
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, MatchFamily(family));
    return *it;
}
