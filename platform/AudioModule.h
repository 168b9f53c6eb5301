#pragma once
// Internal: the audio module, our own shared library linked against SDL2_mixer
// and FluidSynth. The program does not link it: the effect player's worker
// loads it once the splash is on screen, so that start-up never pays for those
// libraries and the dozens they bring. Its one entry point hands back this table.
#include "platform/formats/MidiFile.h"
#include "platform/MusicBudget.h"
#include "platform/Sound.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kAudioModuleVersion = 6;
inline constexpr const char* kAudioModuleEntry = "talvero_audio_module";
inline constexpr const char* kAudioModuleFile = "libtalvero_audio.so";

enum class AudioStream { Effects, Music };

struct AudioModule {
    int version;

    // --- The output, from the effect player's worker thread only ---
    // Opens SDL audio and the effects' device on the desktop's default device; false when there is none.
    bool (*openOutput)(AudioOutputFormat* format);
    // Stops the music and the effect, closes everything openOutput and resumeOutput opened.
    void (*closeOutput)();
    // Each stream has a device of its own, the music's with a larger buffer. While nothing sounds
    // in a stream its device is closed, so that no thread wakes for buffers of silence;
    // resumeOutput opens it again in the same format (connecting to the sound server again when
    // the old connection is dead), false if it cannot. The music's is closed at first.
    void (*suspendOutput)(AudioStream stream);
    bool (*resumeOutput)(AudioStream stream);
    // Whether an open device has stopped for good (its sound server went away): suspend both,
    // and resume when the sound is wanted again.
    bool (*outputLost)();
    // Whether the stream sounds (or is about to): the effect; the music playing or still ringing.
    bool (*outputBusy)(AudioStream stream);
    // Cuts off the effect sounding now, then decodes `path` (or `fallback` when
    // `path` cannot be played) and starts it. Every call is recorded for recentEffects.
    void (*playEffect)(std::uint64_t request, const std::string& path, const std::string& fallback);
    std::vector<EffectPlayback> (*recentEffects)();

    // --- The music, from the GUI thread; it sounds in the output's music stream ---
    // Loads FluidSynth's synthesizer with the first sound font of `candidates`
    // that loads, at `rate`, unless done already. Returns the font's path, or ""
    // when none loads.
    std::string (*loadSynth)(const std::vector<std::string>& candidates, int rate);
    // The path of FluidSynth's own default sound font setting ("" if none).
    std::string (*defaultSoundFont)();
    // Makes `song` (timed at the synthesizer's rate) the one track, stopped at its
    // start, at its own gain; null closes the track. The old track's notes stop.
    void (*setTrack)(std::shared_ptr<const MidiSong> song);
    void (*play)();
    // Stops the notes; the frame stays.
    void (*stop)();
    // Stops and moves to `frame`.
    void (*seek)(std::int64_t frame);
    std::int64_t (*frame)();
    bool (*playing)();
    // For tests: while held, the output's stream neither renders nor advances
    // the music; renderMusic then renders `frames` stereo frames on the caller's thread.
    void (*holdMusic)(bool held);
    void (*renderMusic)(std::int16_t* out, int frames);
    // Moves the music on by `frames` as rendering would, synthesizing nothing and starting no note.
    void (*skipMusic)(int frames);
    // Frames the output's stream has rendered of the music, and how many of them were not silent.
    std::uint64_t (*musicFramesOut)();
    std::uint64_t (*musicFramesHeard)();
    // Drops the synthesizer and its sound font (the next loadSynth loads again), and gives their
    // memory back to the system. Waits for the buffer being rendered.
    void (*unloadSynth)();
    // The sequencer's counts (MusicBudget.h); `reset` starts them again.
    MusicStats (*musicStats)(bool reset);
};

// Null when the module or the libraries it needs cannot be loaded: the program then has no sound.
const AudioModule* audioModule();

} // namespace platform

extern "C" const platform::AudioModule* talvero_audio_module(int version);
