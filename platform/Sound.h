#pragma once
// Sound effects: short wave files played on the program's one audio output.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Opens the audio output in the background and returns at once. Effects asked
// for before it is ready play as soon as it is. Does nothing once opened.
void openAudioOutput();
// Until openAudioOutput(), effects wait and nothing is opened: loading the sound
// libraries and opening the device then stay out of the way of the start-up.
void holdAudioOutput();
// The music is about to play: an output closed for quiet opens again. Effects do this
// themselves. Returns at once.
void keepAudioOutputAwake();
// The music's synthesizer with the first of `candidates` that loads, at the output's rate: loaded
// and freed on the output's thread. loadMusicSynth returns at once (and does nothing when that
// font is loaded); awaitMusicSynth waits until the latest wish is done and returns the font
// loaded, "" when none is (freed, none loads, or there is no output); freeMusicSynth returns at
// once, and its memory goes back to the system.
void loadMusicSynth(std::vector<std::string> candidates);
std::string awaitMusicSynth();
void freeMusicSynth();
// Stops the effect sounding, closes the output and ends its thread; the
// output can be opened again afterwards. Harmless when it was never opened.
void closeAudioOutput();

enum class AudioOutputState {
    Closed,
    Opening,
    Ready,
    Unavailable, // no usable audio device: every effect is silent
};
AudioOutputState audioOutputState();
// Opens the output if nobody has, and waits until it is ready or known to be
// unavailable, at most `limit` (then it is still Opening).
AudioOutputState awaitAudioOutput(std::chrono::milliseconds limit);
bool audioOutputReady();

// What the output was opened with, for sound mixed into it besides the effects
// (the music goes through the mixer's music stream; effects keep to a channel).
struct AudioOutputFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    int bufferFrames = 0;
};
// Zeroes until the output is ready.
AudioOutputFormat audioOutputFormat();

// Plays a wave file once in the background and returns at once. The newest
// effect wins: whatever sounds is cut off, even when the new one turns out
// silent. A file that cannot be played (missing, no regular file, or no wave
// file we play, whatever its name) plays the default sound instead, or
// nothing when there is none. Never reports anything. Opens the output if
// nobody has yet. An effect plays kMaxEffectSeconds at most.
void sndPlaySound(const std::string& path);

// The whole of an effect is decoded before it starts, and a damaged header can make a
// small file hours long; this keeps the decoding to a small part of a second.
inline constexpr int kMaxEffectSeconds = 30;

inline constexpr const char* kSystemDefaultSound = "/usr/share/sounds/freedesktop/stereo/bell.oga";
// The sound for files that cannot be played; "" for none.
void setDefaultSoundPath(std::string path);

// --- For tests ---

// The device closed for quiet (the output stays Ready and opens again for the next sound).
bool audioOutputSuspended();
// How long the output must be quiet before its device closes (2 s unless changed).
void setQuietBeforeSuspend(std::chrono::milliseconds quiet);

// Called on the caller's thread with every path given to sndPlaySound, before
// anything else happens; null removes it.
void setEffectObserver(std::function<void(const std::string&)> observer);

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
// How many times sndPlaySound has been called; the last call's request number.
std::uint64_t effectRequests();

// The last few requests the player has taken up, oldest first. Requests
// replaced before the player got to them, and all requests while there is no
// output, do not appear.
std::vector<EffectPlayback> recentEffects();

} // namespace platform
