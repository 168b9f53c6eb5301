#pragma once
#include "tools/ByteWriter.h"
#include "tools/Image.h"

namespace artgen {

enum class JpegMode { Baseline, Progressive };

// JFIF file, YCbCr without subsampling, the standard Huffman tables.
// Progressive files use spectral selection only (DC, then two AC bands
// per component), which every progressive decoder reads.
Bytes encodeJpeg(const Image& img, int quality, JpegMode mode);

} // namespace artgen
