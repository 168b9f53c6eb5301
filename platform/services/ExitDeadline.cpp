#include "platform/services/ExitDeadline.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <initializer_list>

#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

namespace platform {

namespace {

// Both the timers of our own and the interval timer, their fallback, raise it.
constexpr int kDeadlineSignal = SIGALRM;

// The interval timer carries no value: the status it ends with, and whether it is ours at all.
volatile sig_atomic_t intervalStatus = 0;
volatile sig_atomic_t intervalArmed = 0;

void onDeadline(int, siginfo_t* info, void*)
{
    if (info->si_code == SI_TIMER) _exit(info->si_value.sival_int);
    if (intervalArmed) _exit(intervalStatus);
}

itimerspec once(std::chrono::milliseconds after)
{
    const auto ms = after.count() > 0 ? after.count() : 1;
    itimerspec timer{};
    timer.it_value.tv_sec = ms / 1000;
    timer.it_value.tv_nsec = ms % 1000 * 1000000L;
    return timer;
}

itimerval onceInterval(std::chrono::milliseconds after)
{
    const itimerspec timer = once(after);
    itimerval value{};
    value.it_value.tv_sec = timer.it_value.tv_sec;
    value.it_value.tv_usec = timer.it_value.tv_nsec / 1000;
    return value;
}

void unblock(std::initializer_list<int> signals)
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : signals) sigaddset(&set, s);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void handleDeadlineSignal()
{
    struct sigaction sa = {};
    sa.sa_sigaction = onDeadline;
    sa.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(kDeadlineSignal, &sa, nullptr);
    // At least the thread that sets it up takes the signal; the kernel finds it among the rest.
    unblock({kDeadlineSignal});
}

// A one-shot timer that raises the deadline signal carrying `status`; false when the system gives
// none (a process may hold only so many, bounded by its limit on queued signals).
bool makeTimer(int status, timer_t& timer)
{
    sigevent ev{};
    ev.sigev_notify = SIGEV_SIGNAL;
    ev.sigev_signo = kDeadlineSignal;
    ev.sigev_value.sival_int = status;
    return timer_create(CLOCK_MONOTONIC, &ev, &timer) == 0;
}

void armInterval(std::chrono::milliseconds grace, int status)
{
    intervalStatus = status;
    intervalArmed = 1;
    const itimerval value = onceInterval(grace);
    setitimer(ITIMER_REAL, &value, nullptr);
}

struct TerminationEnd {
    int notifyFd = -1;
    timer_t timer{};
    bool ownTimer = false;
    itimerspec grace{};
    itimerval intervalGrace{};
    volatile sig_atomic_t status = 0;
    std::atomic_flag started = ATOMIC_FLAG_INIT;
};
TerminationEnd terminationEnd;

// Only what a signal handler may do: arm a timer (setitimer is a plain system call on Linux) and
// write to a pipe.
void onTerminationSignal(int)
{
    const int saved = errno;
    TerminationEnd& end = terminationEnd;
    if (!end.started.test_and_set()) {
        if (end.ownTimer) {
            timer_settime(end.timer, 0, &end.grace, nullptr);
        } else {
            intervalStatus = end.status;
            intervalArmed = 1;
            setitimer(ITIMER_REAL, &end.intervalGrace, nullptr);
        }
    }
    const char byte = 1;
    [[maybe_unused]] const auto n = write(end.notifyFd, &byte, 1);
    errno = saved;
}

} // namespace

ExitDeadline::ExitDeadline(std::chrono::milliseconds grace, int status)
{
    handleDeadlineSignal();
    ownTimer_ = makeTimer(status, timer_);
    const itimerspec after = once(grace);
    if (ownTimer_ && timer_settime(timer_, 0, &after, nullptr) == 0) return;
    if (ownTimer_) timer_delete(timer_);
    ownTimer_ = false;
    armInterval(grace, status);
}

ExitDeadline::~ExitDeadline()
{
    if (ownTimer_) timer_delete(timer_);
    // The program has come to its end in time: an end a signal started stands down too.
    const itimerspec off{};
    if (terminationEnd.ownTimer) timer_settime(terminationEnd.timer, 0, &off, nullptr);
    intervalArmed = 0;
    const itimerval offInterval{};
    setitimer(ITIMER_REAL, &offInterval, nullptr);
}

void endOnTerminationSignals(int notifyFd, std::chrono::milliseconds grace, int status)
{
    handleDeadlineSignal();
    TerminationEnd& end = terminationEnd;
    end.notifyFd = notifyFd;
    end.status = status;
    end.grace = once(grace);
    end.intervalGrace = onceInterval(grace);
    // Made now: a handler may arm a timer, not make one.
    if (!end.ownTimer) end.ownTimer = makeTimer(status, end.timer);
    struct sigaction sa = {};
    sa.sa_handler = onTerminationSignal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &sa, nullptr);
    // A parent's blocked mask must not keep the signals from us.
    unblock({SIGTERM, SIGINT, SIGHUP});
}

} // namespace platform
