// Audio modules built from another list of operations than the program's, one way each
// (TALVERO_MISMATCH), for the loader to refuse.
#include "platform/audio/AudioModule.h"

using namespace platform;

namespace {

// A table of the program's layout whose head says otherwise, and one with a slot more.
struct Longer {
    AudioModule table;
    void (*added)();
};

[[maybe_unused]] AudioModule headed(int version, std::size_t size)
{
    AudioModule t{};
    t.version = version;
    t.size = size;
    return t;
}

} // namespace

#define EXPORTED extern "C" __attribute__((visibility("default")))

#if TALVERO_MISMATCH == 1  // an entry that refuses this program's version and size
EXPORTED const AudioModule* talvero_audio_module(int, std::size_t) { return nullptr; }
#elif TALVERO_MISMATCH == 2  // a table of an older version
EXPORTED const AudioModule* talvero_audio_module(int, std::size_t)
{
    static const AudioModule t = headed(kAudioModuleVersion - 1, sizeof(AudioModule));
    return &t;
}
#elif TALVERO_MISMATCH == 3  // the same version with one operation more
EXPORTED const AudioModule* talvero_audio_module(int, std::size_t)
{
    static const AudioModule t = headed(kAudioModuleVersion, sizeof(Longer));
    return &t;
}
#else  // no entry point at all
EXPORTED int talvero_something_else() { return 0; }
#endif
