#include "platform/services/Launcher.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// The PATH search, done before forking: the child may only make async-signal-safe calls.
std::string findProgram(const std::string& program)
{
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    const std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    // The <= gives a trailing colon its empty element: after "/bin:" from is 5, equal to the size,
    // and the working folder is still tried.
    for (std::size_t from = 0; from <= dirs.size();) {
        std::size_t colon = dirs.find(':', from);
        if (colon == std::string_view::npos) colon = dirs.size();
        const std::string_view dir = colon == from ? std::string_view(".") : dirs.substr(from, colon - from);
        const std::string candidate = std::string(dir) + "/" + program;
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        from = colon + 1;
    }
    return {};
}

} // namespace

void startDetached(const std::string& program, const std::string& argument)
{
    const std::string file = findProgram(program);
    if (file.empty()) return;
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};

    const pid_t child = ::fork();
    if (child < 0) return;
    if (child == 0) {
        // The middle process only starts the program and leaves, so that it becomes init's child.
        if (::fork() == 0) {
            ::setsid();
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            // What the program ignores (a broken pipe, the file size limit) is its own affair.
            ::signal(SIGPIPE, SIG_DFL);
            ::signal(SIGXFSZ, SIG_DFL);
            ::close_range(3, ~0U, 0);
            ::execv(file.c_str(), argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void restartProgram(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // What was said so far is said once, before the new run.
    std::fflush(nullptr);
    ::execv("/proc/self/exe", argv.data());
}

void shellOpen(const std::string& target)
{
    startDetached("xdg-open", target);
}

} // namespace platform
