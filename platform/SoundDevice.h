#pragma once
// The SDL side of the effect player. Used only by Sound.cpp, and only from its
// worker thread: SDL calls stay off the GUI thread.
#include "platform/Sound.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::sounddevice {

// Opens SDL audio and the mixer on the desktop's default device.
std::optional<AudioOutputFormat> open();
// Frees the last effect and closes everything open() opened.
void close();

// Cuts off the effect sounding now, then decodes `path` (or `fallback` when
// `path` cannot be played) and starts it. Every call is recorded for recent().
void play(std::uint64_t request, const std::string& path, const std::string& fallback);

std::vector<EffectPlayback> recent();

// Decodes a wave file held in memory as play() decodes an effect's file, into the
// output's format, and frees it: its length in frames, or nothing when it cannot be
// played. Needs open(). For the fuzzer.
std::optional<std::uint64_t> decodedFrames(const unsigned char* data, std::size_t size);

} // namespace platform::sounddevice
