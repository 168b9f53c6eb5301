// The audio module's entry point, and in the tests' build of it a second one.
#include "platform/audio/module/Module.h"

#include <fluidsynth.h>

using namespace platform;

namespace {

// A table of the operations of one list, each the module's function of its name.
#define TALVERO_AUDIO_OPERATION(result, name, parameters) .name = audio::name,
const AudioModule operations = {
    .version = kAudioModuleVersion,
    .size = sizeof(AudioModule),
#include "platform/audio/Operations.def"
};
#ifdef TALVERO_AUDIO_TEST_OPERATIONS
const AudioTestModule testOperations = {
    .version = kAudioModuleVersion,
    .size = sizeof(AudioTestModule),
#include "platform/audio/TestOperations.def"
};
#endif
#undef TALVERO_AUDIO_OPERATION

// The table, for a caller built with the same version and size only.
template <class Table>
const Table* offered(const Table& table, int version, std::size_t size)
{
    return version == table.version && size == table.size ? &table : nullptr;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const AudioModule* talvero_audio_module(int version, std::size_t size)
{
    // FluidSynth would print to the terminal; every failure that matters reaches the player as a result.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
    return offered(operations, version, size);
}

#ifdef TALVERO_AUDIO_TEST_OPERATIONS
extern "C" __attribute__((visibility("default"))) const AudioTestModule* talvero_audio_test_operations(int version, std::size_t size)
{
    return offered(testOperations, version, size);
}
#endif
