#pragma once
// A child process's limit on processes that counts only its own tasks.
#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace testfiles {

// As root, a forked child takes `uid`, a user no one else runs as (root's limit on processes is not
// enforced, and another user's counts all of that user's processes). Async-signal-safe, for the
// time between fork() and exec(); false if root could not change. Not root: nothing changes.
inline bool becomeUserOfNoOnes(uid_t uid)
{
    if (geteuid() != 0)
        return true;
    return setresgid(uid, uid, uid) == 0 && setgroups(0, nullptr) == 0 && setresuid(uid, uid, uid) == 0;
}

} // namespace testfiles
