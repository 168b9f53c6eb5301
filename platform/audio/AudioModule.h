#pragma once
// Internal: the audio module, our own shared library linked against SDL2_mixer
// and FluidSynth. The program does not link it: the effect player's worker
// loads it once the splash is on screen, so that start-up never pays for those
// libraries and the dozens they bring. Its one entry point hands back this table.
#include "platform/audio/Types.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Raised with every change to either list of operations.
inline constexpr int kAudioModuleVersion = 7;
inline constexpr const char* kAudioModuleEntry = "talvero_audio_module";
inline constexpr const char* kAudioModuleFile = "libtalvero_audio.so";
// The tests' build of the module: the same, with a second table of operations for tests.
inline constexpr const char* kAudioTestModuleFile = "libtalvero_audio_testing.so";
inline constexpr const char* kAudioTestEntry = "talvero_audio_test_operations";

// Each table begins with the version and the size it was built with: the loader refuses a module
// built from another list, whichever way it differs.
struct AudioModule {
    int version;
    std::size_t size;
#define TALVERO_AUDIO_OPERATION(result, name, parameters) result(*name) parameters;
#include "platform/audio/Operations.def"
#undef TALVERO_AUDIO_OPERATION
};

struct AudioTestModule {
    int version;
    std::size_t size;
#define TALVERO_AUDIO_OPERATION(result, name, parameters) result(*name) parameters;
#include "platform/audio/TestOperations.def"
#undef TALVERO_AUDIO_OPERATION
};

// The entry points take the version and size the caller was built with, and give null unless
// they are their own.
using AudioModuleEntry = const AudioModule* (*)(int version, std::size_t size);
using AudioTestEntry = const AudioTestModule* (*)(int version, std::size_t size);

// A module looked for: its table, or null and why (empty when there is no such file at all).
struct AudioModuleLoad {
    void* library = nullptr;
    const AudioModule* table = nullptr;
    std::string error;
};
// Loads the module at `path`, checking the table's version and size.
AudioModuleLoad loadAudioModuleAt(const std::filesystem::path& path);
// Looks for `file` in TALVERO_AUDIO_MODULE_DIR under the program's prefix, which is the binary's
// folder's parent once installed (bin/talvero) or the binary's own folder in the build tree, or
// beside the binary. Only these folders, found from the running binary itself, are looked in: no
// search path or environment variable chooses the code loaded. A module there but refused is
// reported once on stderr.
AudioModuleLoad loadAudioModule(const char* file);

// Null when the module or the libraries it needs cannot be loaded: the program then has no sound.
// Which module is the link's choice: the program's own (ProgramModule.cpp), or the tests'.
const AudioModule* audioModule();

} // namespace platform
