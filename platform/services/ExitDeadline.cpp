/*
 * A watcher thread waits out the grace on a condition variable and ends the process unless the
 * destructor wakes it first.
 */
#include "platform/services/ExitDeadline.h"

#include <unistd.h>

namespace platform {

ExitDeadline::ExitDeadline(std::chrono::milliseconds grace, int status)
    : watcher_([this, grace, status] {
          std::unique_lock lock(mutex_);
          if (!cv_.wait_for(lock, grace, [this] { return disarmed_; }))
              _exit(status);
      })
{
}

ExitDeadline::~ExitDeadline()
{
    {
        // Without the lock, the watcher could test the flag, miss the notify and sleep on until
        // the grace ends.
        std::lock_guard lock(mutex_);
        disarmed_ = true;
    }
    cv_.notify_all();
    watcher_.join();
}

} // namespace platform
