#pragma once
#include "tools/ByteWriter.h"
#include "tools/Image.h"

namespace artgen {

// Windows bitmap, 24 bits per pixel, uncompressed, rows bottom-up, 96 dpi.
// Alpha is ignored: flatten the picture first.
Bytes encodeBmp24(const Image& img);

} // namespace artgen
