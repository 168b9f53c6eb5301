// The fuzz targets' limit on one input counts the input's own work: a genuinely slow input still
// stops the run, a wait (a loaded machine's, in effect) does not.
#include "fuzz/FuzzSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

void workFor(std::chrono::nanoseconds cpu)
{
    const auto start = fuzz::SlowInputGuard::threadCpuTime();
    volatile unsigned sink = 0;
    while (fuzz::SlowInputGuard::threadCpuTime() - start < cpu) sink = sink + 1;
}

} // namespace

TEST(SlowInputGuardDeathTest, AnInputThatWorksPastTheLimitStopsTheRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            fuzz::SlowInputGuard guard;
            workFor(fuzz::kSlowInput + 50ms);
        },
        "slow input: [0-9]+ ms of CPU time \\(limit 500 ms\\)");
}

// A real wait, past the limit on the wall clock: the guard counts the 10 ms of work alone, and
// going out of scope it lets the run go on (an abort would end this test program).
TEST(SlowInputGuard, WaitingPastTheLimitIsNotWork)
{
    const auto wallStart = std::chrono::steady_clock::now();
    fuzz::SlowInputGuard guard;
    workFor(10ms);
    std::this_thread::sleep_for(fuzz::kSlowInput + 100ms);
    ASSERT_GT(std::chrono::steady_clock::now() - wallStart, fuzz::kSlowInput);
    EXPECT_GE(guard.work(), 10ms);
    EXPECT_LT(guard.work(), fuzz::kSlowInput / 2);
}
