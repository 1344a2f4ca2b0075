#pragma once

#include <cstdint>

// A point (or a size: x = width, y = height) in LCD dots.
struct RtPoint {
    int16_t x = 0;
    int16_t y = 0;

    friend bool operator==(const RtPoint&, const RtPoint&) = default;
    RtPoint operator-(const RtPoint& a_Other) const
    {
        return {int16_t(x - a_Other.x), int16_t(y - a_Other.y)};
    }
};

// A rectangle with all four edges inclusive; {0, 0, -1, -1} is the empty one.
struct RtRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = -1;
    int16_t bottom = -1;

    static RtRect FromSize(int a_X, int a_Y, int a_Width, int a_Height);
    static RtRect Empty() { return {}; }

    friend bool operator==(const RtRect&, const RtRect&) = default;

    void SetEmpty() { *this = Empty(); }
    bool IsValid() const { return right >= left && bottom >= top; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    int Area() const { return Width() * Height(); }
    RtPoint TopLeft() const { return {left, top}; }
    RtPoint TopRight() const { return {right, top}; }
    RtPoint BottomLeft() const { return {left, bottom}; }
    RtPoint BottomRight() const { return {right, bottom}; }

    RtRect Offset(int a_Dx, int a_Dy) const;
    // Moves the rectangle so that one edge lies at a_Pos, keeping its size.
    RtRect MoveLeftTo(int a_Pos) const { return Offset(a_Pos - left, 0); }
    RtRect MoveTopTo(int a_Pos) const { return Offset(0, a_Pos - top); }
    RtRect MoveRightTo(int a_Pos) const { return Offset(a_Pos - right, 0); }
    RtRect MoveBottomTo(int a_Pos) const { return Offset(0, a_Pos - bottom); }

    // May be invalid when the two do not meet.
    RtRect Intersect(const RtRect& a_Other) const;
    bool Intersects(const RtRect& a_Other) const { return Intersect(a_Other).IsValid(); }
    // The bounding rectangle of two valid rectangles, or the valid one.
    RtRect Union(const RtRect& a_Other) const;
    bool Contains(const RtRect& a_Other, bool a_Strict = false) const;
    bool Contains(const RtPoint& a_Point, bool a_Strict = false) const;
};

// The parts of a_B outside a_A (up to four: above, left, right, below);
// -1 when a_A contains a_B.
int SubtractRect(const RtRect& a_A, const RtRect& a_B, RtRect a_Out[4]);

// Adds a_R to a dirty list without overlapping what it holds; returns the new
// count, which stays at a_Limit once the list is full.
int AddDirtyRect(RtRect* a_List, int a_Count, int a_Limit, const RtRect& a_R);

// Joins pairs whose union is exactly covered by the two; returns the count.
int MergeDirtyRects(RtRect* a_List, int a_Count);
