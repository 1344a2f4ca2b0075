#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

// Integer geometry that never overflows: a result beyond the range of int
// stops at the range's end, so a damaged rectangle gives a wrong but defined
// answer instead of undefined behaviour.

constexpr int SaturatedInt(qint64 a_Value)
{
    return int(std::clamp<qint64>(a_Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a_A, int a_B)
{
    return SaturatedInt(qint64(a_A) + a_B);
}

// A double rounded toward zero into the range of int; NaN gives 0.
constexpr int SaturatedIntFromDouble(double a_Value)
{
    if (!(a_Value == a_Value))
        return 0;
    if (a_Value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (a_Value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(a_Value);
}
