#pragma once
// Sound files that are not wave files, as they may lie in sons/ under a wave file's name.
#include <cmath>
#include <cstdint>
#include <vector>

namespace othersounds {

using Bytes = std::vector<unsigned char>;

inline void be(Bytes& b, std::uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

inline void chunk(Bytes& b, const char* id, const Bytes& body, std::uint32_t claimed)
{
    b.insert(b.end(), id, id + 4);
    be(b, claimed, 4);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2)
        b.push_back(0);
}

// "FORM", its size, the form type and the chunks.
inline Bytes form(const char* type, const Bytes& chunks)
{
    Bytes b = {'F', 'O', 'R', 'M'};
    be(b, 4 + chunks.size(), 4);
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

// An AIFF file of 8-bit samples at `hertz` (a whole number), whose sound data chunk may claim
// more than it holds.
inline Bytes aiff(std::uint32_t hertz, std::uint32_t channels, const Bytes& samples, std::uint32_t claimedFrames = 0,
                  std::uint32_t claimedData = 0)
{
    Bytes comm;
    be(comm, channels, 2);
    be(comm, claimedFrames ? claimedFrames : samples.size() / channels, 4);
    be(comm, 8, 2);
    // The rate as an 80-bit extended float: exponent, then the mantissa with its leading 1.
    const int exponent = int(std::floor(std::log2(double(hertz))));
    be(comm, std::uint64_t(16383 + exponent), 2);
    be(comm, std::uint64_t(hertz) << (63 - exponent), 8);
    Bytes ssnd;
    be(ssnd, 0, 8); // offset, block size
    ssnd.insert(ssnd.end(), samples.begin(), samples.end());
    Bytes chunks;
    chunk(chunks, "COMM", comm, std::uint32_t(comm.size()));
    chunk(chunks, "SSND", ssnd, claimedData ? claimedData : std::uint32_t(ssnd.size()));
    return form("AIFF", chunks);
}

// An 8SVX (Amiga) file of one octave at `hertz`.
inline Bytes svx8(std::uint16_t hertz, const Bytes& samples)
{
    Bytes vhdr;
    be(vhdr, samples.size(), 4); // one-shot samples
    be(vhdr, 0, 4);              // repeat samples
    be(vhdr, 0, 4);              // samples per cycle
    be(vhdr, hertz, 2);
    vhdr.insert(vhdr.end(), {1, 0}); // octaves, no compression
    be(vhdr, 0x10000, 4);            // full volume
    Bytes chunks;
    chunk(chunks, "VHDR", vhdr, std::uint32_t(vhdr.size()));
    chunk(chunks, "BODY", samples, std::uint32_t(samples.size()));
    return form("8SVX", chunks);
}

// A 44-byte standard MIDI file: one note, held, on one track.
inline Bytes midi44()
{
    Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    const Bytes track = {0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xC0, 0x05, 0x00, 0x90, 64, 100,
                         0x00, 0xFF, 0x2F, 0x00};
    be(b, track.size(), 4);
    b.insert(b.end(), track.begin(), track.end());
    b.resize(44, 0);
    return b;
}

} // namespace othersounds
