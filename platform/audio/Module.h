#pragma once
// Internal to the audio module: what its two halves, the output and the music
// synthesizer, offer the entry point and each other.
#include "platform/AudioModule.h"

#include <cstddef>
#include <mutex>
#include <optional>

namespace platform::audio {

// Held while SDL's audio opens or closes a device, and while FluidSynth makes its settings, which
// list SDL's audio devices: SDL's list must not change under that (the GUI thread makes them).
std::mutex& sdlDevicesMutex();

bool openOutput(AudioOutputFormat* format);
void closeOutput();
void suspendOutput(AudioStream stream);
bool resumeOutput(AudioStream stream);
bool outputLost();
bool outputBusy(AudioStream stream);
void playEffect(std::uint64_t request, const std::string& path, const std::string& fallback);
std::vector<EffectPlayback> recentEffects();
// Decodes a wave file's bytes as an effect would be, limits included; its length in frames, or
// none when it cannot be played. For the fuzzer.
std::optional<std::uint64_t> decodedFrames(const unsigned char* data, std::size_t size);

// The music device's callback: renders the music into the whole of its buffer.
void renderMusicStream(void* udata, std::uint8_t* stream, int bytes);

std::string loadSynth(const std::vector<std::string>& candidates, int rate);
std::string defaultSoundFont();
void unloadSynth();
void setTrack(std::shared_ptr<const MidiSong> song);
void play();
void stop();
void seek(std::int64_t frame);
std::int64_t frame();
bool playing();
void holdMusic(bool held);
void renderMusic(std::int16_t* out, int frames);
void skipMusic(int frames);
std::uint64_t musicFramesOut();
std::uint64_t musicFramesHeard();
MusicStats musicStats(bool reset);

} // namespace platform::audio
