// The exit deadline: once armed, the process ends with its status when the grace is over,
// whatever its threads wait for; disarmed, it does nothing.
#include "platform/services/ExitDeadline.h"

#include <gtest/gtest.h>

#include <chrono>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

TEST(ExitDeadlineDeathTest, AStuckProcessEndsWithItsStatusOnceTheGraceIsOver)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const platform::ExitDeadline deadline(50ms, 3);
            for (;;)
                pause(); // as a thread that waits for ever
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(ExitDeadline, DisarmedAtItsEnd)
{
    { const platform::ExitDeadline deadline(1ms, 3); }
    SUCCEED() << "still running";
}

} // namespace
