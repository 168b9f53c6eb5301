// Starting the desktop's opener: one argument, no shell, not waited for, no zombie.
#include "platform/services/Launcher.h"
#include "support/FakeOpener.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include <sys/wait.h>

using namespace platform;

namespace {

// Nothing of ours is left to reap: the opener was handed away, not kept as a child.
bool noChildrenLeft()
{
    // With WNOHANG, waitpid gives 0 while a child still runs and its pid once it has ended; -1
    // with ECHILD comes only when there is no child at all. So both a kept opener and a zombie
    // make this false.
    return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

} // namespace

TEST(Launcher, HandsTheTargetOverAsItsOneArgumentWithoutAShell)
{
    FakeOpener opener;
    // A shell would split this at the spaces and the semicolon, run the touch and strip the
    // quotes; one argument equal to the target rules that out.
    const std::string target = "http://www.example.org/a b;$(touch x) `y` * 'q' \"z\"";
    shellOpen(target);
    EXPECT_TRUE(noChildrenLeft());
    const auto calls = opener.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{target});
    EXPECT_EQ(calls[0].workingFolder, std::filesystem::current_path().string());
}

TEST(Launcher, ReturnsWhileTheOpenerIsStillRunning)
{
    FakeOpener opener;
    // Held before the start, so the opener cannot end by itself before finished() is read below.
    opener.hold();
    shellOpen("readme.txt");
    ASSERT_EQ(opener.waitForCalls(1).size(), 1u);
    EXPECT_EQ(opener.finished(), 0u) << "the opener was waited for";
    EXPECT_TRUE(noChildrenLeft());
    opener.release();
}

TEST(Launcher, EachCallStartsAnotherOpener)
{
    FakeOpener opener;
    shellOpen("readme.txt");
    shellOpen("readme.txt");
    const auto calls = opener.waitForCalls(2);
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& c : calls) EXPECT_EQ(c.arguments, std::vector<std::string>{"readme.txt"});
    EXPECT_TRUE(noChildrenLeft());
}

// The program ignores a broken pipe (as the toolkit does) and the file size limit; what it starts
// takes both as any program does.
TEST(Launcher, TheOpenerIgnoresNoSignalTheProgramIgnores)
{
    FakeOpener opener;
    auto* const pipeWas = std::signal(SIGPIPE, SIG_IGN);
    auto* const sizeWas = std::signal(SIGXFSZ, SIG_IGN);
    shellOpen("readme.txt");
    std::signal(SIGPIPE, pipeWas);
    std::signal(SIGXFSZ, sizeWas);
    const auto calls = opener.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    for (int s : {SIGPIPE, SIGXFSZ}) EXPECT_EQ(calls[0].ignoredSignals >> (s - 1) & 1, 0u) << "signal " << s;
}

TEST(Launcher, MissingProgramIsNotReported)
{
    // A bare name and an absolute path, both missing: neither may throw or leave a child behind.
    EXPECT_NO_THROW(startDetached("talvero-no-such-opener", "readme.txt"));
    EXPECT_NO_THROW(startDetached("/nonexistent/xdg-open", "readme.txt"));
    EXPECT_TRUE(noChildrenLeft());
}
