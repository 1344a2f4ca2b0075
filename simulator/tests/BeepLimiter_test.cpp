/*
 * Feeds one limiter a rising series of times and checks that refused beeps do not restart the 100
 * ms wait.
 */
#include "BeepLimiter.h"

#include <gtest/gtest.h>

namespace {

TEST(BeepLimiter, AtMostOneBeepPer100Milliseconds)
{
    CBeepLimiter limiter;
    struct Case { int64_t at; bool sounds; };
    const Case cases[] = {{0, true}, {25, false}, {99, false}, {100, true}, {150, false}, {260, true}, {261, false}};
    for (const Case& c : cases)
        EXPECT_EQ(limiter.Allow(c.at), c.sounds) << c.at;
}

} // namespace
