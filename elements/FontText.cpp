#include "FontText.h"

#include "CPointFont.h"

#include <QImage>

#include <map>
#include <utility>

namespace {

constexpr int kNotFound = -1;

// How far above its start (ten times the height in tenths of a point) the
// search may climb. A font is at least as high as its em, so an outline font
// reaches any height long before this; a face with fixed sizes that never
// reaches the height stops here instead of climbing for ever.
constexpr int kUpwardSearchFactor = 4;

// Face name and pixel height -> size found in tenths of a point, or kNotFound.
std::map<std::pair<QString, int>, int>& PointSizeCache()
{
    static std::map<std::pair<QString, int>, int> cache;
    return cache;
}

int SearchPointSize(CPointFont& a_Font, const QString& a_FaceName, int a_Height)
{
    const int start = 10 * a_Height;
    const int limit = kUpwardSearchFactor * start;
    int size = start;
    int direction = 0;
    for (;;) {
        if (!a_Font.Create(size, a_FaceName))
            return kNotFound;
        const int height = a_Font.GetCellHeight();
        const bool found = direction == 0   ? height == a_Height
                           : direction < 0 ? height <= a_Height
                                           : height >= a_Height;
        if (found) {
            // Passed from below: end one tenth smaller, never above the height.
            if (height > a_Height && --size > 0)
                a_Font.Create(size, a_FaceName);
            return size > 0 ? size : kNotFound;
        }
        if (height > a_Height) {
            --size;
            direction = -1;
        } else {
            ++size;
            direction = +1;
        }
        if (size <= 0 || size > limit)
            return kNotFound;
    }
}

} // namespace

bool GetFontPointSizeForHeight(CPointFont& a_Font, const QString& a_FaceName, int a_PixelHeight)
{
    if (a_FaceName.isEmpty() || a_PixelHeight <= 0)
        return false;
    const auto key = std::make_pair(a_FaceName, a_PixelHeight);
    auto& cache = PointSizeCache();
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, SearchPointSize(a_Font, a_FaceName, a_PixelHeight)).first;
    else if (it->second != kNotFound)
        return a_Font.Create(it->second, a_FaceName);
    return it->second != kNotFound;
}

QSize GetTextExtentInFont(const CPointFont& a_Font, const QString& a_Text)
{
    int width = 0;
    for (QChar c : a_Text)
        width += a_Font.GetAdvance(c);
    return QSize(width, a_Font.GetCellHeight());
}

void DrawTextInFont(QImage& a_Target, QPoint a_TopLeft, const QString& a_Text, const CPointFont& a_Font,
                    QRgb a_Colour)
{
    int x = a_TopLeft.x();
    for (QChar c : a_Text)
        x += a_Font.DrawChar(a_Target, x, a_TopLeft.y(), c, a_Colour);
}
