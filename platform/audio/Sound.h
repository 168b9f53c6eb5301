#pragma once
// Sound effects: short wave files played on the effects' own audio device.
#include "platform/audio/Types.h"

#include <chrono>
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
    Unavailable, // no usable audio device when last tried: effects are silent, and the next
                 // effect or tune tries again, twice a second at most
};
AudioOutputState audioOutputState();
// Opens the output if nobody has (or tries it again, as an effect would, when it was
// unavailable), and waits until it is ready or known to be unavailable, at most
// `limit` (then it is still Opening).
AudioOutputState awaitAudioOutput(std::chrono::milliseconds limit);
bool audioOutputReady();

// Zeroes until the output is ready.
AudioOutputFormat audioOutputFormat();

// Plays a wave file once in the background and returns at once. The newest
// effect wins: whatever sounds is cut off, even when the new one turns out
// silent. A file that cannot be played (missing, no regular file, or no wave
// file we play, whatever its name) plays the default sound instead, or
// nothing when there is none. Never reports anything. Opens the output if
// nobody has yet, or tries it again when it was unavailable. An effect plays
// kMaxEffectSeconds at most.
void sndPlaySound(const std::string& path);

inline constexpr const char* kSystemDefaultSound = "/usr/share/sounds/freedesktop/stereo/bell.oga";
// The sound for files that cannot be played; "" for none.
void setDefaultSoundPath(std::string path);

} // namespace platform
