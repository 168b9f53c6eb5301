#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

// How long the program may take to end once its last window has closed or it was asked to end.
inline constexpr std::chrono::milliseconds kShutdownGrace{700};

// While it lives, the process ends within `grace` whatever its threads are doing: once the
// grace is over it exits at once with `status`, running no destructors and no exit handlers (a
// worker that waits for ever must not keep a closed program alive). Its end disarms it.
class ExitDeadline {
public:
    ExitDeadline(std::chrono::milliseconds grace, int status);
    ~ExitDeadline();
    ExitDeadline(const ExitDeadline&) = delete;
    ExitDeadline& operator=(const ExitDeadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool disarmed_ = false;
    std::thread watcher_;
};

} // namespace platform
