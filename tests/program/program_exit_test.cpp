// The program's end: within its grace of being asked, whatever its threads are doing, and at once,
// with one line, when the system gives it too little to start. The real binary is started on Qt's
// offscreen platform and SDL's silent driver, and ended as a session ends it.
#include "platform/services/ExitDeadline.h"
#include "platform/services/ProcessLimits.h"

#include "support/OwnUser.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A running copy of the program in a working folder of its own; killed if still there at the end.
class Program {
public:
    // `beforeExec` runs in the child between fork() and exec(): async-signal-safe calls only, as
    // other threads of this process may hold locks. Its stderr goes to `stderrPath` when one is given.
    explicit Program(const fs::path& folder, const std::function<void()>& beforeExec = {}, const std::string& stderrPath = {})
    {
        // Everything the child needs is made before fork().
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
        const int err = stderrPath.empty() ? -1 : ::open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        pid_ = fork();
        if (pid_ == 0) {
            if (err >= 0) dup2(err, STDERR_FILENO);
            if (beforeExec) beforeExec();
            if (chdir(folder.c_str()) == 0)
                execve(argv[0], argv, envp.data());
            _exit(127);
        }
        if (err >= 0) close(err);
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

// A working folder whose start sound is a named pipe: once the program has opened it, it is up.
// The effect thread once waited in open() for it, and at the end the program waited for that thread
// for ever; now the pipe is refused at once. Open to every user, for a program run as another.
class PipedFolder {
public:
    PipedFolder() : dir_("talvero-exit"), pipe_(prepare(dir_))
    {
        fs::permissions(pipe_.path(), fs::perms(0666));
        inotify_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (inotify_ < 0 || inotify_add_watch(inotify_, pipe_.path().c_str(), IN_OPEN) < 0)
            throw std::runtime_error("inotify failed");
    }
    ~PipedFolder() { close(inotify_); }
    const fs::path& path() const { return dir_.path(); }
    std::string file(const std::string& name) const { return dir_.file(name); }
    // Whether the program opened its start sound within `limit`: it is up.
    bool upWithin(std::chrono::milliseconds limit) const { return openedWithin(inotify_, limit); }
    void releasePipe() const { pipe_.release(); }

private:
    static std::string prepare(const testfiles::ScratchDir& dir)
    {
        const fs::path data = fs::path(TALVERO_SOURCE_DIR) / "data";
        fs::permissions(dir.path(), fs::perms(0755));
        fs::create_directory_symlink(data / "figuras", dir.path() / "figuras");
        fs::create_directory(dir.path() / "sons");
        return dir.file("sons/inicio.wav");
    }
    testfiles::ScratchDir dir_;
    testfiles::NamedPipe pipe_;
    int inotify_ = -1;
};

// Ends within a second of `signal` with status 0, as its main window closing ends it.
void expectEndsOn(int signal, Program& program, const PipedFolder& folder)
{
    kill(program.pid(), signal);
    const std::optional<int> status = program.endWithin(1s);
    if (!status)
        folder.releasePipe(); // for the kill that follows
    ASSERT_TRUE(status.has_value()) << "still running a second after signal " << signal;
    EXPECT_TRUE(WIFEXITED(*status)) << "status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

struct Request {
    const char* name;
    int signal;
    friend void PrintTo(const Request& r, std::ostream* os) { *os << r.name; }
};

class ProgramExit : public ::testing::TestWithParam<Request> {};

TEST_P(ProgramExit, EndsWithinASecondOfTheSignalWhileItsStartSoundIsANamedPipe)
{
    ASSERT_TRUE(fs::exists(TALVERO_BINARY_DIR "/talvero")) << "the program is not built";
    const PipedFolder folder;
    Program program(folder.path());
    ASSERT_GT(program.pid(), 0);
    // The start sound is asked for once the splash is up.
    EXPECT_TRUE(folder.upWithin(20s)) << "the start sound was not opened without waiting";
    expectEndsOn(GetParam().signal, program, folder);
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramExit,
                         ::testing::Values(Request{"Sigterm", SIGTERM}, Request{"Sigint", SIGINT}, Request{"Sighup", SIGHUP}),
                         [](const auto& test) { return std::string(test.param.name); });

void becomeOwnUser()
{
    if (!testfiles::becomeUserOfNoOnes())
        _exit(126);
}

void limit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit value{soft, hard};
    if (setrlimit(resource, &value) != 0)
        _exit(125);
}

// The soft limit alone, under the hard one as it is.
void limitSoft(int resource, rlim_t soft)
{
    rlimit value{};
    getrlimit(resource, &value);
    limit(resource, soft, value.rlim_max);
}

// The soft limit the running program has on open files, from /proc.
std::optional<unsigned long> openFilesLimit(pid_t pid)
{
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    for (std::string line; std::getline(limits, line);)
        if (line.rfind("Max open files", 0) == 0)
            return std::stoul(line.substr(std::string_view("Max open files").size()));
    return std::nullopt;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Environment {
    const char* name;
    void (*setUp)();        // in the child, before exec()
    bool ownUserOnly;       // only as root can the child have a user of its own
    std::string refusal;    // the line's start when the program must refuse to start; empty: it runs
    std::string refusalEnd; // and its end
    bool skipUnderAddressSanitizer = false;  // whose shadow memory no limit on address space holds
    friend void PrintTo(const Environment& e, std::ostream* os) { *os << e.name; }
};

class ProgramLimits : public ::testing::TestWithParam<Environment> {};

TEST_P(ProgramLimits, StartsOrSaysWhichLimitIsTooLow)
{
    const Environment& e = GetParam();
    if (e.ownUserOnly && geteuid() != 0)
        GTEST_SKIP() << "needs root, to run the program as a user of its own";
    if (e.skipUnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under a limit on address space";
    ASSERT_TRUE(fs::exists(TALVERO_BINARY_DIR "/talvero")) << "the program is not built";
    const PipedFolder folder;
    const std::string err = folder.file("stderr");
    Program program(folder.path(), e.setUp, err);
    ASSERT_GT(program.pid(), 0);
    if (!e.refusal.empty()) {
        const std::optional<int> status = program.endWithin(20s);
        ASSERT_TRUE(status.has_value()) << "still running under the limit";
        EXPECT_TRUE(WIFEXITED(*status)) << "status " << *status;
        EXPECT_EQ(WEXITSTATUS(*status), 1);
        const std::string said = readAll(err);
        EXPECT_EQ(said.rfind(e.refusal, 0), 0u) << said;
        EXPECT_TRUE(said.ends_with(e.refusalEnd + "\n")) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        return;
    }
    ASSERT_TRUE(folder.upWithin(20s)) << "did not start: " << readAll(err);
    const std::optional<unsigned long> files = openFilesLimit(program.pid());
    ASSERT_TRUE(files.has_value());
    EXPECT_GE(*files, platform::kDescriptorsNeeded);
    expectEndsOn(SIGTERM, program, folder);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

const std::string kNeedsFiles = "the program needs " + std::to_string(platform::kDescriptorsNeeded);
const std::string kNeedsSpace = "the program needs " + std::to_string(platform::kAddressSpaceNeeded / 1024);
const std::string kNeedsThreads = "the program needs " + std::to_string(platform::kThreadsNeeded);

INSTANTIATE_TEST_SUITE_P(
    Limits, ProgramLimits,
    ::testing::Values(
        Environment{"OpenFilesTooFew",
                    [] { limit(RLIMIT_NOFILE, platform::kDescriptorsNeeded - 1, platform::kDescriptorsNeeded - 1); },
                    false, "talvero: the limit on open files (ulimit -n) is " + std::to_string(platform::kDescriptorsNeeded - 1) + "; ",
                    kNeedsFiles},
        // A low soft limit with room under the hard one is raised, the hard one allowing.
        Environment{"OpenFilesSoftLimitLow", [] { limit(RLIMIT_NOFILE, 16, platform::kDescriptorsNeeded); }, false, {}, {}},
        Environment{"AddressSpaceTooSmall",
                    [] { limit(RLIMIT_AS, platform::kAddressSpaceNeeded - 4096, platform::kAddressSpaceNeeded - 4096); },
                    false, "talvero: the limit on address space (ulimit -v, in KB) is ", kNeedsSpace, kAddressSanitizer},
        // The user may run this many tasks: the child itself and one thread short of the need.
        Environment{"ThreadsTooFew",
                    [] {
                        becomeOwnUser();
                        limitSoft(RLIMIT_NPROC, geteuid() == testfiles::ownUser() ? platform::kThreadsNeeded : 1);
                    },
                    false, "talvero: the limit on processes (ulimit -u) leaves room for ", kNeedsThreads},
        // Just enough: it starts, and ends on a signal.
        Environment{"ThreadsJustEnough",
                    [] {
                        becomeOwnUser();
                        limitSoft(RLIMIT_NPROC, 1 + platform::kThreadsNeeded);
                    },
                    true, {}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
