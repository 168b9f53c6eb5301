/*
 * Checks the limits the process runs under and raises the soft one on open files where it can.
 * Address space and descriptors are read with getrlimit, while threads are counted by starting
 * them and holding them all at a gate. The first shortfall found ends the check and becomes the
 * returned line.
 */
#include "platform/services/ProcessLimits.h"

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <vector>

#include <pthread.h>
#include <sys/resource.h>

namespace platform {

namespace {

// The probe's threads only wait; a small stack keeps the address space out of the count.
constexpr std::size_t kProbeStack = 64 * 1024;

struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

void* waitAtGate(void* arg)
{
    auto& gate = *static_cast<Gate*>(arg);
    std::unique_lock lock(gate.mutex);
    // The predicate also lets through a thread that gets here only after the notification.
    gate.opened.wait(lock, [&] { return gate.open; });
    return nullptr;
}

std::string tooLow(const std::string& program, const std::string& limit, std::uint64_t have, std::uint64_t need)
{
    return program + ": the limit on " + limit + " is " + std::to_string(have) + "; the program needs " +
           std::to_string(need);
}

} // namespace

int threadsAvailable(int wanted)
{
    Gate gate;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, kProbeStack);
    std::vector<pthread_t> started;
    for (int i = 0; i < wanted; ++i) {
        pthread_t thread;
        // The first failure ends the count: with room for 5 of 8, the result is 5.
        if (pthread_create(&thread, &attr, waitAtGate, &gate) != 0) break;
        started.push_back(thread);
    }
    pthread_attr_destroy(&attr);
    {
        std::lock_guard lock(gate.mutex);
        gate.open = true;
    }
    gate.opened.notify_all();
    // The gate lives on this stack, so each thread must be done with it before the return.
    for (pthread_t thread : started) pthread_join(thread, nullptr);
    return int(started.size());
}

std::string prepareProcessLimits(const std::string& program)
{
    std::signal(SIGXFSZ, SIG_IGN);

    rlimit space{};
    // Compared in bytes but reported in KB, as ulimit counts: 176 MB reads as 180224.
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY && space.rlim_cur < kAddressSpaceNeeded)
        return tooLow(program, "address space (ulimit -v, in KB)", space.rlim_cur / 1024, kAddressSpaceNeeded / 1024);

    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < kDescriptorsNeeded) {
        // A hard limit of 256 gives 256, one of 4096 gives 1024.
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, kDescriptorsRaisedTo);
        setrlimit(RLIMIT_NOFILE, &files);
        // Read back so that the check below judges the limit in force, even when raising it
        // failed.
        getrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < kDescriptorsNeeded)
            return tooLow(program, "open files (ulimit -n)", files.rlim_cur, kDescriptorsNeeded);
    }

    // The limit on processes counts every process and thread of the user, so only trying tells.
    if (const int threads = threadsAvailable(kThreadsNeeded); threads < kThreadsNeeded)
        return program + ": the limit on processes (ulimit -u) leaves room for " + std::to_string(threads) +
               " more threads; the program needs " + std::to_string(kThreadsNeeded);
    return {};
}

} // namespace platform
