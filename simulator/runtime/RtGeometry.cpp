/*
 * Integer arithmetic on rectangles with inclusive edges, and the upkeep of a list of dirty
 * rectangles held by the caller. AddDirtyRect cuts a new rectangle around the entries already
 * listed, using SubtractRect, so entries never overlap. MergeDirtyRects relies on that: for
 * disjoint rectangles, comparing areas is enough to tell whether a union is exact.
 */
#include "RtGeometry.h"

#include <algorithm>

RtRect RtRect::FromSize(int a_X, int a_Y, int a_Width, int a_Height)
{
    // Edges are inclusive, hence the -1: x 10 with width 5 ends at 14. A width or height of 0
    // gives an invalid rectangle.
    return {int16_t(a_X), int16_t(a_Y), int16_t(a_X + a_Width - 1), int16_t(a_Y + a_Height - 1)};
}

RtRect RtRect::Offset(int a_Dx, int a_Dy) const
{
    return {int16_t(left + a_Dx), int16_t(top + a_Dy), int16_t(right + a_Dx), int16_t(bottom + a_Dy)};
}

RtRect RtRect::Intersect(const RtRect& a_Other) const
{
    return {std::max(left, a_Other.left), std::max(top, a_Other.top),
            std::min(right, a_Other.right), std::min(bottom, a_Other.bottom)};
}

RtRect RtRect::Union(const RtRect& a_Other) const
{
    if (!IsValid())
        return a_Other;
    if (!a_Other.IsValid())
        return *this;
    return {std::min(left, a_Other.left), std::min(top, a_Other.top),
            std::max(right, a_Other.right), std::max(bottom, a_Other.bottom)};
}

bool RtRect::Contains(const RtRect& a_Other, bool a_Strict) const
{
    if (a_Strict)
        return a_Other.left > left && a_Other.top > top && a_Other.right < right && a_Other.bottom < bottom;
    return a_Other.left >= left && a_Other.top >= top && a_Other.right <= right && a_Other.bottom <= bottom;
}

bool RtRect::Contains(const RtPoint& a_Point, bool a_Strict) const
{
    if (a_Strict)
        return a_Point.x > left && a_Point.x < right && a_Point.y > top && a_Point.y < bottom;
    return a_Point.x >= left && a_Point.x <= right && a_Point.y >= top && a_Point.y <= bottom;
}

int SubtractRect(const RtRect& a_A, const RtRect& a_B, RtRect a_Out[4])
{
    if (a_A.Contains(a_B))
        return -1;
    const RtRect i = a_A.Intersect(a_B);
    if (!i.IsValid()) {
        a_Out[0] = a_B;
        return 1;
    }
    // The strips above and below take the full width of a_B and the side strips just the shared
    // rows, so no two overlap. Cutting {2,2,5,5} out of {0,0,9,9} gives {0,0,9,1}, {0,2,1,5},
    // {6,2,9,5} and {0,6,9,9}. A strip with no dots has crossed edges and is dropped below.
    const RtRect parts[4] = {
        {a_B.left, a_B.top, a_B.right, int16_t(i.top - 1)},
        {a_B.left, i.top, int16_t(i.left - 1), i.bottom},
        {int16_t(i.right + 1), i.top, a_B.right, i.bottom},
        {a_B.left, int16_t(i.bottom + 1), a_B.right, a_B.bottom},
    };
    int count = 0;
    for (const RtRect& part : parts)
        if (part.IsValid())
            a_Out[count++] = part;
    return count;
}

int AddDirtyRect(RtRect* a_List, int a_Count, int a_Limit, const RtRect& a_R)
{
    // A full list drops the rectangle, so a result of a_Limit may mean that some area is not
    // covered.
    if (a_Count >= a_Limit)
        return a_Limit;
    if (!a_R.IsValid())
        return a_Count;
    for (int n = 0; n < a_Count; ++n) {
        if (!a_List[n].Intersects(a_R))
            continue;
        RtRect parts[4];
        const int count = SubtractRect(a_List[n], a_R, parts);
        // A part may still meet later entries, so it goes through the whole test again. A count of
        // -1, for a rectangle already covered, adds nothing.
        for (int p = 0; p < count; ++p)
            a_Count = AddDirtyRect(a_List, a_Count, a_Limit, parts[p]);
        return a_Count;
    }
    a_List[a_Count++] = a_R;
    return a_Count;
}

int MergeDirtyRects(RtRect* a_List, int a_Count)
{
    bool merged = true;
    // A joined rectangle may now fit one it did not fit before, so passes repeat until none joins.
    // Every join empties an entry, which guarantees an end.
    while (merged) {
        merged = false;
        for (int p = 0; p < a_Count; ++p) {
            for (int q = p + 1; q < a_Count; ++q) {
                if (!a_List[p].IsValid() || !a_List[q].IsValid())
                    continue;
                const RtRect u = a_List[p].Union(a_List[q]);
                // {0,0,4,9} and {5,0,9,9} join, as 50 + 50 is the union's 100; {0,0,4,4} and
                // {5,5,9,9} give 50 against 100 and stay apart.
                if (a_List[p].Area() + a_List[q].Area() != u.Area())
                    continue;
                a_List[p] = u;
                a_List[q].SetEmpty();
                merged = true;
            }
        }
    }
    int count = 0;
    for (int n = 0; n < a_Count; ++n)
        if (a_List[n].IsValid())
            a_List[count++] = a_List[n];
    return count;
}
