#pragma once
#include "tools/ByteWriter.h"
#include "tools/Image.h"

#include <vector>

namespace artgen {

struct IconImage {
    Image picture;       // 32x32; alpha below half is transparent
    int bitsPerPixel;    // 4 (16 colours) or 8 (256 colours)
};

// An ICO file in the old resource-editor shape: directory entries with
// planes and bit count 0, each image a 40-byte header (height doubled),
// a full palette, the colour pixels and the transparency mask.
Bytes encodeIco(const std::vector<IconImage>& images);

} // namespace artgen
