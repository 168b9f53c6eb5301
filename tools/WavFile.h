#pragma once
#include "tools/ByteWriter.h"

#include <vector>

namespace artgen {

// Mono 16-bit PCM; samples in -1..1 are clipped and rounded.
Bytes encodeWav(const std::vector<double>& samples, int sampleRate);

} // namespace artgen
