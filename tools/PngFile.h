#pragma once
#include "tools/ByteWriter.h"
#include "tools/Image.h"

namespace artgen {

// PNG, 8-bit RGBA, not interlaced. The deflate stream is our own (fixed codes,
// matches with the previous pixel and the row above), so the bytes never
// depend on a library's version.
Bytes encodePng(const Image& img);

} // namespace artgen
