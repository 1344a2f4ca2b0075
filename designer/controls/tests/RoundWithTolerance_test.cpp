/*
 * Checks rounding with a tolerance of 0.3: 2.25 stays at 2, 2.5 becomes 3, and negative values
 * mirror this.
 */
#include "RoundWithTolerance.h"

#include <gtest/gtest.h>

TEST(RoundWithTolerance, RoundsAwayFromZeroAtTheTolerance)
{
    const struct { double m_Value; int m_Result; } cases[] = {
        {2.5, 3}, {2.25, 2}, {2.75, 3}, {0.0, 0}, {-2.5, -3}, {-2.25, -2}, {-2.75, -3}, {4.0, 4}, {-4.0, -4}, {0.29, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundWithTolerance(c.m_Value, 0.3), c.m_Result) << c.m_Value;
}
