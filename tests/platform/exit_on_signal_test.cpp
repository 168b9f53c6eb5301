// The end a termination signal starts, and the deadline where no thread can be made: each in a
// child of its own, as they end the process.
#include "platform/services/ExitDeadline.h"

#include "support/OwnUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Statuses the children end with when a step before the one under test went wrong.
constexpr int kNoByte = 9;
constexpr int kThreadMade = 8;

struct Arrival {
    const char* name;
    int signal;
    friend void PrintTo(const Arrival& a, std::ostream* os) { *os << a.name; }
};

class EndOnSignalDeathTest : public ::testing::TestWithParam<Arrival> {};

// The GUI thread is stuck in a lock it holds itself, where no loop runs: the signal alone ends it.
TEST_P(EndOnSignalDeathTest, EndsWithItsStatusWhileTheThreadThatGotItIsStuck)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int signal = GetParam().signal;
    EXPECT_EXIT(
        {
            int fds[2];
            if (pipe2(fds, O_NONBLOCK) != 0) _exit(kNoByte);
            platform::endOnTerminationSignals(fds[1], 50ms, 4);
            raise(signal);
            char byte = 0;
            if (read(fds[0], &byte, 1) != 1) _exit(kNoByte);  // the loop's notice
            std::mutex stuck;
            stuck.lock();
            stuck.lock();
        },
        ::testing::ExitedWithCode(4), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, EndOnSignalDeathTest,
                         ::testing::Values(Arrival{"Sigterm", SIGTERM}, Arrival{"Sigint", SIGINT}, Arrival{"Sighup", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

// No thread can be made: as root, as a user of no one's whose one process is this one; otherwise
// the user's own processes fill the limit of one.
void leaveNoRoomForThreads()
{
    constexpr uid_t kOwnUser = 3999998;
    if (!testfiles::becomeUserOfNoOnes(kOwnUser)) _exit(kThreadMade);
    rlimit processes{};
    getrlimit(RLIMIT_NPROC, &processes);
    processes.rlim_cur = 1;
    if (setrlimit(RLIMIT_NPROC, &processes) != 0) _exit(kThreadMade);
    try {
        std::thread([] {}).join();
        _exit(kThreadMade);
    } catch (const std::system_error&) {
    }
}

TEST(ExitDeadlineDeathTest, WithNoRoomForAThreadItEndsNormallyOnceDisarmed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            leaveNoRoomForThreads();
            { const platform::ExitDeadline deadline(10s, 3); }
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ExitDeadlineDeathTest, WithNoRoomForAThreadAStuckProcessStillEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            leaveNoRoomForThreads();
            const platform::ExitDeadline deadline(50ms, 3);
            for (;;)
                pause();
        },
        ::testing::ExitedWithCode(3), "");
}

} // namespace
