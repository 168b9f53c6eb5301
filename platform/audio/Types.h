#pragma once
// What the program's side of the audio and the audio modules all speak of.
#include "platform/audio/MusicBudget.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct MidiSong;

// What the output was opened with: the format and buffer of a stream's device.
struct AudioOutputFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    int bufferFrames = 0;
};

// The whole of an effect is decoded before it starts, and a damaged header can make a
// small file hours long; this keeps the decoding to a small part of a second.
inline constexpr int kMaxEffectSeconds = 30;

// Each stream has a device of its own, the music's with a larger buffer.
enum class AudioStream { Effects, Music };

// What became of one sndPlaySound call, as far as it has got.
struct EffectPlayback {
    std::uint64_t request = 0; // sndPlaySound calls, counted from 1 since the program started
    std::string requested;     // the path given
    std::string played;        // the file decoded: `requested`, the default sound, or "" (silence)
    std::uint64_t frames = 0;  // length of the decoded sound
    std::uint64_t framesMixed = 0; // frames of it mixed into the output so far
    bool stopped = false;      // ran to its end or was cut off
    // When its first non-silent sample went into the output.
    std::optional<std::chrono::steady_clock::time_point> firstSound;
};

// Why the last load of the synthesizer found no sound font to play: the first candidate that was
// there but would not do. An empty path: none was there at all.
struct SoundFontProblem {
    std::string path;
    bool damaged = false;  // read, but not a sound font that plays; else it could not be read
};

} // namespace platform
