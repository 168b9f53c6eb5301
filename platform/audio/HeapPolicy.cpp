#include "platform/audio/HeapPolicy.h"

#include <malloc.h>

namespace platform {
namespace {
// glibc's own starting limit, held fixed.
constexpr int kOwnPagesFrom = 128 * 1024;
} // namespace

void useAudioHeapPolicy()
{
    // One heap for every thread: the synthesizer, loaded and freed on the audio worker's thread,
    // is some 41,000 small blocks, and only the main heap gives all of their pages back to the
    // system once they are freed. Our threads allocate little while they run.
    mallopt(M_ARENA_MAX, 1);
    // Blocks from this size up (device faces, decoded effects, the sound font's samples) get pages
    // of their own, given back the moment they are freed. Left to itself glibc raises the limit to
    // the largest block freed so far, and the next face or effect then lands in the heap, where the
    // hole it leaves when freed stays resident.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}

} // namespace platform
