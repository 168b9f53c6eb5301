#pragma once
#include "tools/Image.h"

#include <cstddef>

namespace artgen {

// The creature of a catalogue entry, square, on a transparent background.
// Pictures (80 px) show it at its size in its family; icons (32 px or
// less) fill the frame and use bolder details.
Image paintCreature(std::size_t entryIndex, int pixels);

} // namespace artgen
