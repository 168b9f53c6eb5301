#pragma once
// For tests: hooks into the audio. They live in a library only tests and benchmarks link, which
// also chooses the tests' build of the module, the one with a table of operations for tests
// (TestOperations.def); the program and its module have none of them.
#include "platform/audio/Types.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// --- The effect player ---

// The device closed for quiet (the output stays Ready and opens again for the next sound).
bool audioOutputSuspended();
// How long the output must be quiet before its device closes (2 s unless changed).
void setQuietBeforeSuspend(std::chrono::milliseconds quiet);
// The audio worker's clock, which times the quiet before a device closes and the tries of an
// output again: from now on virtual, moving only by advanceAudioClock, or the steady clock again.
// Only while the output is closed.
void useVirtualAudioClock(bool on);
// Moves the worker's virtual clock on, and returns once the worker has acted on the new time;
// false if its thread took more than 10 s to.
bool advanceAudioClock(std::chrono::milliseconds by);
// Called on the caller's thread with every path given to sndPlaySound, before
// anything else happens; null removes it.
void setEffectObserver(std::function<void(const std::string&)> observer);
// How many times sndPlaySound has been called; the last call's request number.
std::uint64_t effectRequests();
// The last few requests the player has taken up, oldest first. Requests
// replaced before the player got to them, and all requests while there is no
// output, do not appear.
std::vector<EffectPlayback> recentEffects();

// --- The media player ---

// The music's module the next tune loads, from the tests' modules' folder unless absolute: "" for
// the tests' build of it.
// The one loaded is forgotten (it stays mapped), so the next tune loads this one.
void useMusicModuleFile(std::string file);

// Where the sound font is looked for, in order; empty: the player's own. Takes effect at the next
// Open.
void setSoundFontCandidates(std::vector<std::string> paths);
// The one the player uses ("" before the first Open).
std::string soundFontInUse();
// While held, the music does not advance with the output; renderMusic renders
// `frames` stereo frames on the caller's thread and returns them.
void holdMusic(bool held);
std::vector<std::int16_t> renderMusic(int frames);
// Moves the music on as rendering would, in a moment: nothing is synthesized, no note starts.
void skipMusic(int frames);
// Frames of music the output has taken, and how many of them were not silent.
std::uint64_t musicFramesOut();
std::uint64_t musicFramesHeard();
// The sequencer's counts since they were last reset; `reset` starts them again.
MusicStats musicStats(bool reset = false);

} // namespace platform
