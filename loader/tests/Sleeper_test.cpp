#include "CSleeper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

// The sleeps are ten minutes long, so only an interrupted sleep ends within
// the generous deadline; no outcome depends on the machine's speed.
TEST(InterruptibleSleeper, InterruptEndsTheCurrentSleepAndEveryLaterOne)
{
    constexpr int kTenMinutes = 600000;
    const auto kHang = std::chrono::minutes(2);
    CInterruptibleSleeper sleeper;
    std::promise<void> sleeping;
    auto current = std::async(std::launch::async, [&] {
        sleeping.set_value();
        sleeper.Sleep(kTenMinutes);
    });
    sleeping.get_future().wait();
    sleeper.Interrupt();
    EXPECT_EQ(current.wait_for(kHang), std::future_status::ready);

    auto later = std::async(std::launch::async, [&] { sleeper.Sleep(kTenMinutes); });
    EXPECT_EQ(later.wait_for(kHang), std::future_status::ready);
}

} // namespace
