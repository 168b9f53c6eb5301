// The end a termination signal starts, and the deadline where no thread or no timer can be made:
// each in a child of its own, as they end the process.
#include "platform/services/ExitDeadline.h"

#include "support/OwnUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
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
constexpr int kScarcityNotMade = 8;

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
                         [](const auto& test) { return std::string(test.param.name); });

// No thread can be made: as root, as a user of no one's whose one process is this one; otherwise
// the user's own processes fill the limit of one.
void leaveNoRoomForThreads()
{
    if (!testfiles::becomeUserOfNoOnes()) _exit(kScarcityNotMade);
    rlimit processes{};
    getrlimit(RLIMIT_NPROC, &processes);
    processes.rlim_cur = 1;
    if (setrlimit(RLIMIT_NPROC, &processes) != 0) _exit(kScarcityNotMade);
    try {
        std::thread([] {}).join();
        _exit(kScarcityNotMade);
    } catch (const std::system_error&) {
    }
}

// No timer can be made: each holds a queued signal, and none may be queued.
void leaveNoRoomForTimers()
{
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_SIGPENDING, &none) != 0) _exit(kScarcityNotMade);
    sigevent ev{};
    ev.sigev_notify = SIGEV_NONE;
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &ev, &timer) == 0) _exit(kScarcityNotMade);
}

struct Scarcity {
    const char* name;
    void (*leave)();
    friend void PrintTo(const Scarcity& s, std::ostream* os) { *os << s.name; }
};

class ScarceDeathTest : public ::testing::TestWithParam<Scarcity> {};

TEST_P(ScarceDeathTest, TheDeadlineEndsNormallyOnceDisarmed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Scarcity& s = GetParam();
    EXPECT_EXIT(
        {
            s.leave();
            { const platform::ExitDeadline deadline(10s, 3); }
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_P(ScarceDeathTest, TheDeadlineStillEndsAStuckProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Scarcity& s = GetParam();
    EXPECT_EXIT(
        {
            s.leave();
            const platform::ExitDeadline deadline(50ms, 3);
            for (;;)
                pause();
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_P(ScarceDeathTest, ASignalStillEndsAStuckProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Scarcity& s = GetParam();
    EXPECT_EXIT(
        {
            s.leave();
            platform::endOnTerminationSignals(-1, 50ms, 4);
            raise(SIGTERM);
            std::mutex stuck;
            stuck.lock();
            stuck.lock();
        },
        ::testing::ExitedWithCode(4), "");
}

INSTANTIATE_TEST_SUITE_P(Scarcities, ScarceDeathTest,
                         ::testing::Values(Scarcity{"NoRoomForAThread", leaveNoRoomForThreads},
                                           Scarcity{"NoRoomForATimer", leaveNoRoomForTimers}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
