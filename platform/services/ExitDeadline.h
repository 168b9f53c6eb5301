#pragma once
#include <chrono>

#include <ctime>

namespace platform {

// How long the program may take to end once its last window has closed or it was asked to end.
inline constexpr std::chrono::milliseconds kShutdownGrace{700};

// While it lives, the process ends within `grace` whatever its threads are doing: once the
// grace is over it exits at once with `status`, running no destructors and no exit handlers (a
// worker that waits for ever must not keep a closed program alive). Its end disarms it, and with
// it an end a termination signal started (below): the program has come to its end in time.
// It takes no thread: a timer of the process raises a signal whose handler ends it, in whichever
// thread it lands, however stuck; so it holds where no thread can be made. Should the system give
// no timer, the process's one interval timer serves instead.
class ExitDeadline {
public:
    ExitDeadline(std::chrono::milliseconds grace, int status);
    ~ExitDeadline();
    ExitDeadline(const ExitDeadline&) = delete;
    ExitDeadline& operator=(const ExitDeadline&) = delete;

private:
    timer_t timer_{};
    bool ownTimer_ = false;  // else the process's interval timer, when the system has no timer to give
};

// From now on SIGTERM, SIGINT and SIGHUP start the end the moment one arrives, in its handler: the
// process then has `grace` to end, and once that is over it exits with `status` whatever the GUI
// thread is waiting for. A later signal does not put the end off. Each signal also writes a byte to
// `notifyFd`, so that the loop may close the program cleanly within the grace.
void endOnTerminationSignals(int notifyFd, std::chrono::milliseconds grace, int status);

} // namespace platform
