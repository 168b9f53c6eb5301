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

TEST(SlowInputGuard, WaitingPastTheLimitIsNotWork)
{
    fuzz::SlowInputGuard guard;
    workFor(10ms);
    std::this_thread::sleep_for(fuzz::kSlowInput + 100ms);
}
