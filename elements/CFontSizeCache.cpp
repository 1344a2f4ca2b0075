/*
 * Looks up fonts by face name and height and searches for the point size on the first request
 * only.
 */
#include "CFontSizeCache.h"

#include "CPointFont.h"
#include "FontText.h"

#include <QHash>

#include <memory>
#include <utility>

const CPointFont* CFontSizeCache::ForHeight(const QString& a_FaceName, int a_PixelHeight)
{
    // Deliberately never destroyed, like the faces the fonts are drawn from.
    static auto* fonts = new QHash<std::pair<QString, int>, std::shared_ptr<const CPointFont>>;
    const auto key = std::make_pair(a_FaceName, a_PixelHeight);
    auto it = fonts->constFind(key);
    if (it == fonts->constEnd()) {
        auto font = std::make_shared<CPointFont>();
        // A failed search is stored as null, so it is not repeated either.
        if (!GetFontPointSizeForHeight(*font, a_FaceName, a_PixelHeight))
            font.reset();
        it = fonts->insert(key, std::move(font));
    }
    // The map entry may move when the hash grows, but the font behind the shared pointer does not,
    // so the returned address stays valid.
    return it->get();
}
