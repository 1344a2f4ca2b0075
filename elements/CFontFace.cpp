/*
 * Opens font files through FreeType and shares the results. ForFaceName goes from name to file and
 * from file to face, with a cache at each step, and a face in turn keeps its sizes by pixel count.
 * Failures are cached at all three levels, so a font installed or repaired while the program runs
 * is not noticed for a name already asked for.
 */
#include "CFontFace.h"

#include "CFaceSize.h"
#include "FontFaceResolver.h"

#include FT_TRUETYPE_TABLES_H

#include <QHash>

#include <map>
#include <optional>
#include <utility>

namespace {

// The process's FreeType library and the faces opened from it. Created on
// first use and deliberately never destroyed: faces may be held by fonts that
// live until the process ends.
struct FontRegistry
{
    FT_Library library = nullptr;
    // An empty optional records a name that no font carries, which spares another search.
    QHash<QString, std::optional<FontFileLocation>> filesByFaceName;
    std::map<std::pair<QString, int>, std::shared_ptr<CFontFace>> facesByFile;
};

FontRegistry& Registry()
{
    static FontRegistry* registry = [] {
        auto* created = new FontRegistry;
        // Without the library, ForFaceName returns null for every name.
        if (FT_Init_FreeType(&created->library) != 0)
            created->library = nullptr;
        return created;
    }();
    return *registry;
}

std::optional<FontFileLocation> CachedFontFile(FontRegistry& a_Registry, const QString& a_FaceName)
{
    auto it = a_Registry.filesByFaceName.find(a_FaceName);
    if (it == a_Registry.filesByFaceName.end())
        it = a_Registry.filesByFaceName.insert(a_FaceName, ResolveFontFace(a_FaceName));
    return *it;
}

} // namespace

std::shared_ptr<CFontFace> CFontFace::ForFaceName(const QString& a_FaceName)
{
    FontRegistry& registry = Registry();
    if (!registry.library || a_FaceName.isEmpty())
        return nullptr;
    const std::optional<FontFileLocation> file = CachedFontFile(registry, a_FaceName);
    if (!file)
        return nullptr;

    // Keyed by file and face index rather than by name, so two names that resolve to the same face
    // share one object.
    const auto key = std::make_pair(file->m_Path, file->m_FaceIndex);
    auto it = registry.facesByFile.find(key);
    if (it != registry.facesByFile.end())
        return it->second;

    FT_Face face = nullptr;
    std::shared_ptr<CFontFace> opened;
    // The constructor is private, which rules out std::make_shared here.
    if (FT_New_Face(registry.library, file->m_Path.toLocal8Bit().constData(), file->m_FaceIndex, &face) == 0)
        opened.reset(new CFontFace(face));
    // Stored even when null, so a file that does not open is not tried again.
    registry.facesByFile.emplace(key, opened);
    return opened;
}

CFontFace::CFontFace(FT_Face a_Face)
    : m_Face(a_Face)
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_Face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF; the metrics then stay 0 and
    // HasWinMetrics is false.
    if (os2 && os2->version != 0xFFFF) {
        m_WinAscent = os2->usWinAscent;
        m_WinDescent = os2->usWinDescent;
    }
}

CFontFace::~CFontFace()
{
    // The m_Sizes entries are destroyed after this call, so CFaceSize must not release its FT_Size
    // in a destructor: the handle is already gone by then.
    FT_Done_Face(m_Face);  // frees the face's sizes too
}

const CFaceSize* CFontFace::SizeForPixels(int a_PixelsPerEm)
{
    auto it = m_Sizes.find(a_PixelsPerEm);
    if (it == m_Sizes.end())
        it = m_Sizes.emplace(a_PixelsPerEm, CFaceSize::Create(m_Face, a_PixelsPerEm)).first;
    return it->second.get();
}
