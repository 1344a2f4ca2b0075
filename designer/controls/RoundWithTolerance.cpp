/*
 * Truncates toward zero, then steps one away from zero when the dropped fraction reaches the
 * tolerance.
 */
#include "RoundWithTolerance.h"

int RoundWithTolerance(double a_Value, double a_Tolerance)
{
    const int whole = static_cast<int>(a_Value);
    if (a_Value > 0)
        return a_Value - whole >= a_Tolerance ? whole + 1 : whole;
    if (a_Value < 0)
        return whole - a_Value >= a_Tolerance ? whole - 1 : whole;
    return 0;
}
