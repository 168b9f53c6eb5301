#pragma once
// A child process's limit on processes that counts only its own tasks.
#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace testfiles {

// Users from here on belong to no one; each child takes the one its process id gives, so that
// children running at once never share one.
inline constexpr uid_t kFirstOwnUser = 3000000;

inline uid_t ownUser() { return kFirstOwnUser + uid_t(getpid()); }

// As root, a forked child takes its own user (root's limit on processes is not enforced, and another
// user's counts all of that user's processes). Async-signal-safe, for the time between fork() and
// exec(); false if root could not change. Not root: nothing changes.
inline bool becomeUserOfNoOnes()
{
    if (geteuid() != 0)
        return true;
    const uid_t uid = ownUser();
    return setresgid(uid, uid, uid) == 0 && setgroups(0, nullptr) == 0 && setresuid(uid, uid, uid) == 0;
}

} // namespace testfiles
