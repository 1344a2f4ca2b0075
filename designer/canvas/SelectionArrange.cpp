/*
 * Computes new positions for selected rectangles without touching any element or keeping state.
 * Results stay in the order of the input, so the caller can match them by index even where the
 * work is done in sorted order. One set of helpers reads either the horizontal or the vertical
 * edges, which lets spacing use the same steps for both directions.
 */
#include "SelectionArrange.h"

#include <algorithm>
#include <numeric>

namespace {

// Changes one coordinate and keeps the other; an unknown side changes neither. For side 1, a
// reference from 10 to 50 and a rectangle 16 wide give 10 + (40 - 16) / 2 = 22.
QPoint AlignedTopLeft(const CRect& a_Rect, const CRect& a_Ref, int a_Side)
{
    QPoint topLeft(a_Rect.left, a_Rect.top);
    switch (a_Side) {
    case 0: topLeft.setX(a_Ref.left); break;
    case 1: topLeft.setX(a_Ref.left + (a_Ref.Width() - a_Rect.Width()) / 2); break;
    case 2: topLeft.setX(a_Ref.right - a_Rect.Width()); break;
    case 3: topLeft.setY(a_Ref.top); break;
    case 4: topLeft.setY(a_Ref.top + (a_Ref.Height() - a_Rect.Height()) / 2); break;
    case 5: topLeft.setY(a_Ref.bottom - a_Rect.Height()); break;
    default: break;
    }
    return topLeft;
}

int Low(const CRect& a_Rect, bool a_bVertical) { return a_bVertical ? a_Rect.top : a_Rect.left; }
int High(const CRect& a_Rect, bool a_bVertical) { return a_bVertical ? a_Rect.bottom : a_Rect.right; }
int Extent(const CRect& a_Rect, bool a_bVertical) { return a_bVertical ? a_Rect.Height() : a_Rect.Width(); }

// Indices of the rectangles in a stable ascending order of a side.
QList<int> SortedBy(const QList<CRect>& a_Rects, const QList<int>& a_Indices, int (*a_Side)(const CRect&, bool),
                    bool a_bVertical)
{
    QList<int> order = a_Indices;
    // Stable, so rectangles with equal edges keep their selection order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return a_Side(a_Rects[a], a_bVertical) < a_Side(a_Rects[b], a_bVertical);
    });
    return order;
}

} // namespace

QList<QPoint> AlignedTopLefts(const QList<CRect>& a_Rects, int a_Side)
{
    QList<QPoint> topLefts;
    if (a_Rects.isEmpty())
        return topLefts;
    const CRect& ref = a_Rects.last();
    for (const CRect& rect : a_Rects)
        topLefts.append(AlignedTopLeft(rect, ref, a_Side));
    topLefts.last() = QPoint(ref.left, ref.top);
    return topLefts;
}

QList<QPoint> SpacedTopLefts(const QList<CRect>& a_Rects, int a_Direction)
{
    const qsizetype n = a_Rects.size();
    if (n < 3)
        return {};
    const bool vertical = a_Direction == 1;
    const CRect bounds = BoundsOf(a_Rects);
    const int sum = std::accumulate(a_Rects.begin(), a_Rects.end(), 0,
                                    [&](int a_Sum, const CRect& a_Rect) { return a_Sum + Extent(a_Rect, vertical); });
    // Three rectangles 10 wide within 0 to 51 leave 21 dots for two gaps, so each is 10 and the
    // odd dot ends up before the last rectangle. Overlapping rectangles can make this negative,
    // which the next test refuses.
    const int gap = (Extent(bounds, vertical) - sum) / int(n - 1);
    if (gap < 1)
        return {};

    QList<int> rest(n);
    std::iota(rest.begin(), rest.end(), 0);
    const int first = SortedBy(a_Rects, rest, Low, vertical).first();
    // Removed before the far end is looked for, so the two fixed rectangles are different ones.
    rest.removeOne(first);
    const int last = SortedBy(a_Rects, rest, High, vertical).last();
    rest.removeOne(last);

    QList<QPoint> topLefts;
    // Starting from the present corners leaves both end rectangles, and the coordinate across the
    // spacing direction, unchanged.
    for (const CRect& rect : a_Rects)
        topLefts.append(QPoint(rect.left, rect.top));
    int previousHigh = High(a_Rects[first], vertical);
    for (int index : SortedBy(a_Rects, rest, Low, vertical)) {
        // With the first at 0 to 10 and a gap of 10, a middle one 10 wide lands at 20 to 30.
        const int low = previousHigh + gap;
        if (vertical)
            topLefts[index].setY(low);
        else
            topLefts[index].setX(low);
        previousHigh = low + Extent(a_Rects[index], vertical);
    }
    return topLefts;
}

QPoint CentreShift(const CRect& a_Bounds, const CRect& a_Screen, int a_Direction)
{
    // Each midpoint is halved before subtracting: bounds 10 to 31 on a screen 0 to 192 give 96 -
    // 20 = 76.
    const int dx = (a_Screen.left + a_Screen.right) / 2 - (a_Bounds.left + a_Bounds.right) / 2;
    const int dy = (a_Screen.top + a_Screen.bottom) / 2 - (a_Bounds.top + a_Bounds.bottom) / 2;
    return QPoint(a_Direction == 1 ? 0 : dx, a_Direction == 0 ? 0 : dy);
}

CRect BoundsOf(const QList<CRect>& a_Rects)
{
    if (a_Rects.isEmpty())
        return CRect();
    // Starts from a real rectangle, so the union is not stretched to take in the origin.
    CRect bounds = a_Rects.first();
    for (const CRect& rect : a_Rects) {
        bounds.left = std::min(bounds.left, rect.left);
        bounds.top = std::min(bounds.top, rect.top);
        bounds.right = std::max(bounds.right, rect.right);
        bounds.bottom = std::max(bounds.bottom, rect.bottom);
    }
    return bounds;
}
