#pragma once
// Internal to the audio module: what its two halves, the output and the music
// synthesizer, offer the entry point and each other.
#include "platform/MidiFile.h"
#include "platform/audio/AudioModule.h"

#include <cstddef>
#include <mutex>
#include <optional>

namespace platform::audio {

// Held while SDL's audio opens or closes a device, and while FluidSynth makes its settings, which
// list SDL's audio devices: SDL's list must not change under that (the GUI thread makes them).
std::mutex& sdlDevicesMutex();

#define TALVERO_AUDIO_OPERATION(result, name, parameters) result name parameters;
#include "platform/audio/Operations.def"
#include "platform/audio/TestOperations.def"
#undef TALVERO_AUDIO_OPERATION

// Decodes a wave file's bytes as an effect would be, limits included; its length in frames, or
// none when it cannot be played. For the fuzzer.
std::optional<std::uint64_t> decodedFrames(const unsigned char* data, std::size_t size);

// The music device's callback: renders the music into the whole of its buffer.
void renderMusicStream(void* udata, std::uint8_t* stream, int bytes);

} // namespace platform::audio
