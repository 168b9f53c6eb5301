// A module's entry point: the output's (libtalvero_audio.so), or with TALVERO_MUSIC_MODULE the
// music's (libtalvero_music.so); with TALVERO_AUDIO_TEST_OPERATIONS, a second one for tests.
#include "platform/audio/module/Module.h"

#ifdef TALVERO_MUSIC_MODULE
#include <fluidsynth.h>
#endif

#include <cassert>

using namespace platform;

namespace {

#define TALVERO_AUDIO_BOUND(result, name, parameters) .name = audio::name,
#define TALVERO_AUDIO_NONE(result, name, parameters)
#ifdef TALVERO_MUSIC_MODULE
#define TALVERO_OUTPUT_OPERATION TALVERO_AUDIO_NONE
#define TALVERO_MUSIC_OPERATION TALVERO_AUDIO_BOUND
using Table = MusicModule;
using TestTable = MusicTestModule;
#define TALVERO_ENTRY talvero_music_module
#define TALVERO_TEST_ENTRY talvero_music_test_operations
#else
#define TALVERO_OUTPUT_OPERATION TALVERO_AUDIO_BOUND
#define TALVERO_MUSIC_OPERATION TALVERO_AUDIO_NONE
using Table = AudioModule;
using TestTable = AudioTestModule;
#define TALVERO_ENTRY talvero_audio_module
#define TALVERO_TEST_ENTRY talvero_audio_test_operations
#endif

// The table of the module's operations, each the module's function of its name.
const Table operations = {
    .version = kAudioModuleVersion,
    .size = sizeof(Table),
#include "platform/audio/Operations.def"
};
#ifdef TALVERO_AUDIO_TEST_OPERATIONS
const TestTable testOperations = {
    .version = kAudioModuleVersion,
    .size = sizeof(TestTable),
#include "platform/audio/TestOperations.def"
};
#endif

// The table, for a caller built with the same version and size only.
template <class T>
const T* offered(const T& table, int version, std::size_t size)
{
    return version == table.version && size == table.size ? &table : nullptr;
}

} // namespace

#ifdef TALVERO_MUSIC_MODULE
namespace {
std::mutex* devices = nullptr;
}

void audio::useDevicesMutex(std::mutex& m)
{
    devices = &m;
}

std::mutex& audio::sdlDevicesMutex()
{
    assert(devices);
    return *devices;
}
#endif

extern "C" __attribute__((visibility("default"))) const Table* TALVERO_ENTRY(int version, std::size_t size)
{
#ifdef TALVERO_MUSIC_MODULE
    // FluidSynth would print to the terminal; every failure that matters reaches the player as a result.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
#endif
    return offered(operations, version, size);
}

#ifdef TALVERO_AUDIO_TEST_OPERATIONS
extern "C" __attribute__((visibility("default"))) const TestTable* TALVERO_TEST_ENTRY(int version, std::size_t size)
{
    return offered(testOperations, version, size);
}
#endif
