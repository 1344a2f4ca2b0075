#pragma once

// Rounds away from zero once the fraction reaches the tolerance: 2.5 -> 3 and 2.25 -> 2
// with tolerance 0.3; negative values alike (-2.5 -> -3). With a positive tolerance
// whole numbers pass unchanged.
int RoundWithTolerance(double a_Value, double a_Tolerance);
