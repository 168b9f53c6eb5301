// The program's end: within its grace of being asked, whatever its threads are doing. The real
// binary is started on Qt's offscreen platform and SDL's silent driver, and ended as a session
// ends it.
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A running copy of the program in a working folder of its own; killed if still there at the end.
class Program {
public:
    explicit Program(const fs::path& folder)
    {
        // Everything the child needs is made before fork(): between fork() and exec() only
        // async-signal-safe calls, as other threads of this process may hold locks.
        const std::string binary = TALVERO_BINARY_DIR "/talvero";
        std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).rfind("QT_QPA_PLATFORM=", 0) != 0 && std::string_view(*e).rfind("SDL_AUDIODRIVER=", 0) != 0)
                env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) == 0)
                execve(argv[0], argv, envp.data());
            _exit(127);
        }
    }
    ~Program()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // Its wait status, if it ended within `limit`.
    std::optional<int> endWithin(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return status;
            }
            if (std::chrono::steady_clock::now() > deadline)
                return std::nullopt;
            std::this_thread::sleep_for(5ms);
        }
    }

private:
    pid_t pid_ = -1;
};

// Waits at most `limit` for `path` to be opened by anyone.
bool openedWithin(int inotify, std::chrono::milliseconds limit)
{
    pollfd p{inotify, POLLIN, 0};
    if (poll(&p, 1, int(limit.count())) != 1)
        return false;
    char events[4096];
    return read(inotify, events, sizeof events) > 0;
}

// The start sound is a named pipe: the effect thread waited in open() for it, and at the end the
// program waited for that thread for ever. Now the pipe is refused at once and SIGTERM ends it.
TEST(ProgramExit, EndsWithinASecondOfSigtermWhileItsStartSoundIsANamedPipe)
{
    testfiles::ScratchDir dir("talvero-exit");
    const fs::path data = fs::path(TALVERO_SOURCE_DIR) / "data";
    fs::create_directory_symlink(data / "figuras", dir.path() / "figuras");
    fs::create_directory(dir.path() / "sons");
    const testfiles::NamedPipe pipe(dir.file("sons/inicio.wav"));
    const int inotify = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(inotify, 0);
    ASSERT_GE(inotify_add_watch(inotify, pipe.path().c_str(), IN_OPEN), 0);

    ASSERT_TRUE(fs::exists(TALVERO_BINARY_DIR "/talvero")) << "the program is not built";
    Program program(dir.path());
    ASSERT_GT(program.pid(), 0);
    // The start sound is asked for once the splash is up.
    const bool tried = openedWithin(inotify, 20s);
    close(inotify);
    EXPECT_TRUE(tried) << "the start sound was not opened without waiting";

    kill(program.pid(), SIGTERM);
    const std::optional<int> status = program.endWithin(1s);
    if (!status)
        pipe.release(); // for the kill that follows
    ASSERT_TRUE(status.has_value()) << "still running a second after SIGTERM";
    EXPECT_TRUE(WIFEXITED(*status)) << "status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

} // namespace
