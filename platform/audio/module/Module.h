#pragma once
// Internal to the audio modules: what the output (libtalvero_audio.so) and the music synthesizer
// (libtalvero_music.so) offer their entry points, and each other when built into one program.
#include "platform/formats/MidiFile.h"
#include "platform/audio/AudioModule.h"

#include <cstddef>
#include <mutex>
#include <optional>

namespace platform::audio {

// Held while SDL's audio opens or closes a device, and while FluidSynth makes its settings, which
// list SDL's audio devices: SDL's list must not change under that. The output's own; in the
// music's module, the one useDevicesMutex handed it.
std::mutex& sdlDevicesMutex();

#define TALVERO_OUTPUT_OPERATION(result, name, parameters) result name parameters;
#define TALVERO_MUSIC_OPERATION TALVERO_OUTPUT_OPERATION
#include "platform/audio/Operations.def"
#include "platform/audio/TestOperations.def"
#undef TALVERO_OUTPUT_OPERATION
#undef TALVERO_MUSIC_OPERATION

// Decodes a wave file's bytes as an effect would be, limits included; its length in frames, or
// none when it cannot be played. For the fuzzer.
std::optional<std::uint64_t> decodedFrames(const unsigned char* data, std::size_t size);

} // namespace platform::audio
