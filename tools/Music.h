#pragma once
#include "tools/ByteWriter.h"

#include <cstdint>

namespace artgen {

inline constexpr int MusicTicksPerQuarter = 96;

// Background track n (1..4) as a standard MIDI file whose length, in
// sixteenth notes, is `sixteenths`: the loop watcher restarts a track at
// exactly that position, so every track ends precisely there.
Bytes makeMusic(int track, std::uint32_t sixteenths);

} // namespace artgen
