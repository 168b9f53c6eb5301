#pragma once
#include <cstdint>
#include <string>

namespace platform {

// What the program needs of the system to start at all: below it the toolkit hangs on the splash or
// aborts. Open files: 13 at rest and 19 with sound, and room for a file being read or saved and for
// starting the read-me's viewer.
inline constexpr unsigned kDescriptorsNeeded = 32;
// How far a soft limit on open files below that is raised, as the hard one allows: the usual
// default, which the libraries' select() still copes with, and the programs we start inherit.
inline constexpr unsigned kDescriptorsRaisedTo = 1024;
// Threads besides the main one: the toolkit's D-Bus and X reader threads and one of its pool's (the
// pictures are drawn on it), the audio thread and its device's, and room.
inline constexpr int kThreadsNeeded = 8;
// Address space: the open device without sound reaches some 169 MB; at 150 MB the toolkit stalls
// for want of its threads' stacks.
inline constexpr std::uint64_t kAddressSpaceNeeded = std::uint64_t(176) << 20;

// Readies the process for the limits it was started under, before the toolkit starts. A write past
// the file size limit fails with EFBIG like any other failed write (SIGXFSZ would end the program).
// A soft limit on open files below kDescriptorsNeeded is raised towards the hard one. Returns the
// one line, named by `program`, that says which limit still leaves too little for the program to
// start; empty when all suffice.
std::string prepareProcessLimits(const std::string& program);

// How many threads, up to `wanted`, the process can start now, all running at once.
int threadsAvailable(int wanted);

} // namespace platform
