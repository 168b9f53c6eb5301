#pragma once
// JPEG files put together segment by segment, for the decoder's tests, its benchmark and its
// fuzzer: frames, scan scripts and markers that no encoder would write.
#include "support/Choices.h"

#include <cstdint>
#include <vector>

namespace craftedjpeg {

using Bytes = std::vector<unsigned char>;

enum class Coding { Huffman, Arithmetic };

struct Component {
    std::uint8_t id;
    std::uint8_t h = 1; // sampling factors
    std::uint8_t v = 1;
};

struct Frame {
    unsigned width = 0;
    unsigned height = 0;
    bool progressive = true;
    Coding coding = Coding::Arithmetic;
    std::vector<Component> components = {{1}};
    unsigned restartInterval = 0; // in MCUs; 0: no DRI segment
};

struct Scan {
    std::vector<std::uint8_t> components; // indexes into Frame::components
    std::uint8_t ss = 0, se = 0, ah = 0, al = 0;
    Bytes data; // entropy-coded bytes; an 0xFF in them is stuffed, so they never end the scan
};

inline void put16(Bytes& b, unsigned v) { b.insert(b.end(), {std::uint8_t(v >> 8), std::uint8_t(v)}); }

inline void marker(Bytes& b, std::uint8_t code) { b.insert(b.end(), {0xFF, code}); }

// Table 0 for every component: DC symbols 0..11 as 4-bit codes, all 162 AC symbols as 8-bit ones.
inline void huffmanTables(Bytes& b)
{
    Bytes dc(16, 0), ac(16, 0);
    dc[3] = 12;
    ac[7] = 162;
    Bytes dcSymbols, acSymbols = {0x00, 0xF0};
    for (std::uint8_t s = 0; s < 12; ++s)
        dcSymbols.push_back(s);
    for (int run = 0; run < 16; ++run)
        for (int size = 1; size <= 10; ++size)
            acSymbols.push_back(std::uint8_t(run << 4 | size));
    marker(b, 0xC4);
    put16(b, unsigned(2 + 2 * 17 + dcSymbols.size() + acSymbols.size()));
    b.push_back(0x00); // class DC, table 0
    b.insert(b.end(), dc.begin(), dc.end());
    b.insert(b.end(), dcSymbols.begin(), dcSymbols.end());
    b.push_back(0x10); // class AC, table 0
    b.insert(b.end(), ac.begin(), ac.end());
    b.insert(b.end(), acSymbols.begin(), acSymbols.end());
}

inline void scanHeader(Bytes& b, const Frame& frame, const Scan& scan)
{
    marker(b, 0xDA);
    put16(b, unsigned(6 + 2 * scan.components.size()));
    b.push_back(std::uint8_t(scan.components.size()));
    for (const std::uint8_t c : scan.components) {
        b.push_back(c < frame.components.size() ? frame.components[c].id : c);
        b.push_back(0x00); // DC and AC table 0
    }
    b.insert(b.end(), {scan.ss, scan.se, std::uint8_t(scan.ah << 4 | (scan.al & 0x0F))});
}

// SOI, a flat quantization table, the frame, Huffman tables if it needs them, a restart interval,
// the scans and, unless `cutBeforeEnd`, EOI.
inline Bytes build(const Frame& frame, const std::vector<Scan>& scans, bool cutBeforeEnd = false)
{
    Bytes b;
    marker(b, 0xD8);
    marker(b, 0xDB);
    put16(b, 2 + 1 + 64);
    b.push_back(0x00);
    b.insert(b.end(), 64, 16);

    const bool arithmetic = frame.coding == Coding::Arithmetic;
    marker(b, std::uint8_t((frame.progressive ? 0xC2 : 0xC1) + (arithmetic ? 8 : 0)));
    put16(b, unsigned(8 + 3 * frame.components.size()));
    b.push_back(8);
    put16(b, frame.height);
    put16(b, frame.width);
    b.push_back(std::uint8_t(frame.components.size()));
    for (const Component& c : frame.components)
        b.insert(b.end(), {c.id, std::uint8_t(c.h << 4 | (c.v & 0x0F)), 0x00});

    if (!arithmetic)
        huffmanTables(b);
    if (frame.restartInterval) {
        marker(b, 0xDD);
        put16(b, 4);
        put16(b, frame.restartInterval);
    }
    for (const Scan& scan : scans) {
        scanHeader(b, frame, scan);
        for (const unsigned char byte : scan.data) {
            b.push_back(byte);
            if (byte == 0xFF)
                b.push_back(0x00);
        }
    }
    if (!cutBeforeEnd)
        marker(b, 0xD9);
    return b;
}

// A frame (by default the largest the loader has taken in) and `scans` scans without data
// over every block of the picture: grey, or colour at 4:2:0. DC scans take about 10 bytes each
// grey, 14 colour; the other bands, one component each, 10. The first scan is always a DC
// one, as a progressive file must start.
inline constexpr unsigned kLargestWidth = 8192;
inline constexpr unsigned kLargestHeight = 2048;

struct Band {
    std::uint8_t ss = 0, se = 0, ah = 0, al = 0;
};

inline Bytes emptyScanFlood(bool colour, int scans, Coding coding = Coding::Arithmetic, Band band = {},
                            unsigned width = kLargestWidth, unsigned height = kLargestHeight)
{
    Frame frame{.width = width, .height = height, .progressive = true, .coding = coding};
    Scan dc;
    dc.components = {0};
    if (colour) {
        frame.components = {{1, 2, 2}, {2}, {3}};
        dc.components = {0, 1, 2};
    }
    std::vector<Scan> script(std::size_t(scans), dc);
    for (std::size_t i = 1; i < script.size(); ++i) {
        Scan& s = script[i];
        s.ss = band.ss;
        s.se = band.se;
        s.ah = band.ah;
        s.al = band.al;
        if (band.se > 0)
            s.components = {std::uint8_t(i % frame.components.size())};
    }
    return build(frame, script);
}

// A file made to a recipe read from `in` (a fuzzer's bytes): mostly small frames, now and then
// up to the limits and beyond, any sampling factors, up to 16 scans of any band and data.
inline Bytes fromRecipe(testfiles::Choices& in)
{
    Frame frame;
    // Mostly small pictures, now and then up to the limits and beyond.
    frame.width = in.flag() ? 1 + in.below(64) : in.u16();
    frame.height = in.flag() ? 1 + in.below(64) : in.u16();
    frame.progressive = in.flag();
    frame.coding = in.flag() ? Coding::Arithmetic : Coding::Huffman;
    frame.restartInterval = in.flag() ? in.below(8) : 0;
    frame.components.clear();
    const unsigned count = 1 + in.below(4);
    for (unsigned i = 0; i < count; ++i) {
        const std::uint8_t sampling = in.byte();
        frame.components.push_back({std::uint8_t(1 + i), std::uint8_t(1 + (sampling & 3)), std::uint8_t(1 + (sampling >> 2 & 3))});
    }
    std::vector<Scan> scans(1 + in.below(16));
    for (Scan& s : scans) {
        const unsigned n = 1 + in.below(count);
        const unsigned first = in.below(count);
        for (unsigned i = 0; i < n; ++i)
            s.components.push_back(std::uint8_t((first + i) % count));
        s.ss = std::uint8_t(in.below(64));
        s.se = std::uint8_t(s.ss + in.below(64 - s.ss));
        const std::uint8_t approx = in.byte();
        s.ah = approx >> 4 & 0x0F;
        s.al = approx & 0x0F;
        s.data = in.bytes(in.u16());
    }
    return build(frame, scans, in.flag());
}

} // namespace craftedjpeg
