/*
 * Builds a whole WAV file in memory: a 44-byte header whose sizes follow from the sample count,
 * then two bytes per sample.
 */
#include "tools/WavFile.h"

#include "tools/DetMath.h"

#include <algorithm>

namespace artgen {

Bytes encodeWav(const std::vector<double>& samples, int sampleRate)
{
    const std::uint32_t dataBytes = std::uint32_t(samples.size()) * 2;
    Bytes out;
    ByteWriter w{out};
    w.text("RIFF");
    w.le32(36 + dataBytes);
    w.text("WAVE");
    w.text("fmt ");
    w.le32(16);
    w.le16(1);  // PCM
    w.le16(1);
    w.le32(std::uint32_t(sampleRate));
    w.le32(std::uint32_t(sampleRate) * 2);
    w.le16(2);
    w.le16(16);
    w.text("data");
    w.le32(dataBytes);
    for (double s : samples) {
        int v = std::clamp(roundToInt(s * 32767.0), -32768, 32767);
        // The mask keeps the low 16 bits of the two's complement, so -1 goes out as 0xFFFF.
        w.le16(unsigned(v) & 0xFFFF);
    }
    return out;
}

} // namespace artgen
