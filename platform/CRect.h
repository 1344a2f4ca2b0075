#pragma once

#include "SaturatingInt.h"

// A rectangle by its edges, right and bottom exclusive, as the class library
// keeps it: {left, top, right, bottom}.
struct CRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Never overflows: a size beyond the range of int stops at its end.
    int Width() const { return SaturatedInt(qint64(right) - left); }
    int Height() const { return SaturatedInt(qint64(bottom) - top); }

    bool operator==(const CRect&) const = default;
};
