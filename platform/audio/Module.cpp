// The audio module's one entry point.
#include "platform/audio/Module.h"

#include <fluidsynth.h>

using namespace platform;

// Gives the caller the output and the synthesizer as one table of function pointers, once the
// version it asks for matches and FluidSynth's logging is silenced. C linkage keeps the symbol's
// name unmangled, and default visibility keeps it exported even in a build that hides symbols.
extern "C" __attribute__((visibility("default"))) const AudioModule* talvero_audio_module(int version)
{
    // Comes first, so that a caller expecting another version gets null instead of a table whose
    // members it might read at the wrong offsets.
    if (version != kAudioModuleVersion) return nullptr;
    // FluidSynth would print to the terminal; every failure that matters reaches the player as a result.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
    // Designated initializers must follow the order in which AudioModule declares its members, so
    // a new entry takes the same place here.
    static const AudioModule table = {
        .version = kAudioModuleVersion,
        .openOutput = audio::openOutput,
        .closeOutput = audio::closeOutput,
        .suspendOutput = audio::suspendOutput,
        .resumeOutput = audio::resumeOutput,
        .outputLost = audio::outputLost,
        .outputBusy = audio::outputBusy,
        .playEffect = audio::playEffect,
        .recentEffects = audio::recentEffects,
        .loadSynth = audio::loadSynth,
        .defaultSoundFont = audio::defaultSoundFont,
        .setTrack = audio::setTrack,
        .play = audio::play,
        .stop = audio::stop,
        .seek = audio::seek,
        .frame = audio::frame,
        .playing = audio::playing,
        .holdMusic = audio::holdMusic,
        .renderMusic = audio::renderMusic,
        .skipMusic = audio::skipMusic,
        .musicFramesOut = audio::musicFramesOut,
        .musicFramesHeard = audio::musicFramesHeard,
        .unloadSynth = audio::unloadSynth,
        .musicStats = audio::musicStats,
    };
    // The table is static, so the pointer outlives this call and repeated calls return the same
    // one.
    return &table;
}
