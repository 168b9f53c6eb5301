#pragma once
// Internal: the two audio modules, shared libraries of our own that the program
// does not link. The output's (SDL2_mixer) is loaded by the effect player's worker
// once the splash is on screen, the music's (our sequencer and FluidSynth) by the
// same worker with the first tune, so that start-up never pays for those libraries
// and the dozens they bring. Each module's entry point hands back its table.
#include "platform/audio/Types.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Raised with every change to either list of operations.
inline constexpr int kAudioModuleVersion = 8;
// The output's module (SDL2_mixer), loaded by the effect player's worker once the splash is up.
inline constexpr const char* kAudioModuleEntry = "talvero_audio_module";
inline constexpr const char* kAudioModuleFile = "libtalvero_audio.so";
// The music's (FluidSynth and the dozens of libraries it brings), loaded by that worker with the
// first tune.
inline constexpr const char* kMusicModuleEntry = "talvero_music_module";
inline constexpr const char* kMusicModuleFile = "libtalvero_music.so";
// The tests' builds of the modules: the same, each with a second table of operations for tests.
inline constexpr const char* kAudioTestModuleFile = "libtalvero_audio_testing.so";
inline constexpr const char* kMusicTestModuleFile = "libtalvero_music_testing.so";
inline constexpr const char* kAudioTestEntry = "talvero_audio_test_operations";
inline constexpr const char* kMusicTestEntry = "talvero_music_test_operations";

struct MusicModule;

// Each table begins with the version and the size it was built with: the loader refuses a module
// built from another list, whichever way it differs.
#define TALVERO_AUDIO_SLOT(result, name, parameters) result(*name) parameters;
#define TALVERO_AUDIO_NONE(result, name, parameters)
struct AudioModule {
    int version;
    std::size_t size;
#define TALVERO_OUTPUT_OPERATION TALVERO_AUDIO_SLOT
#define TALVERO_MUSIC_OPERATION TALVERO_AUDIO_NONE
#include "platform/audio/Operations.def"
#undef TALVERO_OUTPUT_OPERATION
#undef TALVERO_MUSIC_OPERATION
};

struct MusicModule {
    int version;
    std::size_t size;
#define TALVERO_OUTPUT_OPERATION TALVERO_AUDIO_NONE
#define TALVERO_MUSIC_OPERATION TALVERO_AUDIO_SLOT
#include "platform/audio/Operations.def"
#undef TALVERO_OUTPUT_OPERATION
#undef TALVERO_MUSIC_OPERATION
};

struct AudioTestModule {
    int version;
    std::size_t size;
#define TALVERO_OUTPUT_OPERATION TALVERO_AUDIO_SLOT
#define TALVERO_MUSIC_OPERATION TALVERO_AUDIO_NONE
#include "platform/audio/TestOperations.def"
#undef TALVERO_OUTPUT_OPERATION
#undef TALVERO_MUSIC_OPERATION
};

struct MusicTestModule {
    int version;
    std::size_t size;
#define TALVERO_OUTPUT_OPERATION TALVERO_AUDIO_NONE
#define TALVERO_MUSIC_OPERATION TALVERO_AUDIO_SLOT
#include "platform/audio/TestOperations.def"
#undef TALVERO_OUTPUT_OPERATION
#undef TALVERO_MUSIC_OPERATION
};
#undef TALVERO_AUDIO_SLOT
#undef TALVERO_AUDIO_NONE

// The entry points take the version and size the caller was built with, and give null unless
// they are their own.
template <class Table>
using ModuleEntry = const Table* (*)(int version, std::size_t size);

// A module looked for: its table, or null and why (empty when there is no such file, or its
// libraries are missing).
template <class Table>
struct ModuleLoad {
    void* library = nullptr;
    const Table* table = nullptr;
    std::string error;
};
using AudioModuleLoad = ModuleLoad<AudioModule>;
using MusicModuleLoad = ModuleLoad<MusicModule>;

// Loads the module at `path`, checking the table's version and size.
AudioModuleLoad loadAudioModuleAt(const std::filesystem::path& path);
MusicModuleLoad loadMusicModuleAt(const std::filesystem::path& path);
// Looks for `file` where the program's modules are: in TALVERO_AUDIO_MODULE_DIR under the
// binary's own folder (the program in the build tree), or beside the binary (installed). Only
// these folders, found from the running binary itself, are looked in: no search path or
// environment variable chooses the code loaded. A module there but refused is reported on stderr.
AudioModuleLoad loadAudioModule(const char* file);
MusicModuleLoad loadMusicModule(const char* file);
// The table of `entry` in a module loaded, checked as its main table is; null if it has none.
template <class Table>
const Table* moduleTable(void* library, const char* entry);

// The modules of the link's choice: the program's own (ProgramModule.cpp), looked for as above, or
// the tests' (testing/), taken from the folder the build puts them in. audioModule loads the
// output's module the first time, and is null when it or the libraries it needs cannot be loaded:
// the program then has no sound. loadChosenMusicModule loads the music's, as the worker does with
// the first tune; musicModuleFile names it when it is missing.
const AudioModule* audioModule();
MusicModuleLoad loadChosenMusicModule();
std::string musicModuleFile();

} // namespace platform
