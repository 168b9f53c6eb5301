#pragma once
#include "tools/Image.h"

#include <cstdint>
#include <vector>

namespace artgen {

struct IndexedImage {
    std::vector<Rgba> palette;            // exactly the requested size; unused entries black
    std::vector<std::uint8_t> indices;    // one per pixel, top row first
    std::vector<bool> transparent;        // one per pixel
};

// Reduces a picture to `colours` palette entries by median cut. Entry 0 is
// kept black for the transparent pixels (alpha below half), as icons want.
IndexedImage quantize(const Image& img, int colours);

} // namespace artgen
