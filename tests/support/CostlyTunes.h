#pragma once
// MIDI files under the player's size limit that cost the synthesizer as much as we could make
// them cost, built here byte by byte: the tests and the benchmarks play them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace costlytunes {

using Bytes = std::vector<std::uint8_t>;

inline constexpr int kDivision = 96;  // ticks a quarter note: at 120 beats a minute, 192 a second

inline void put32(Bytes& b, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
}

inline void putVarLen(Bytes& b, std::uint32_t v)
{
    std::uint8_t groups[4];
    int n = 0;
    do groups[n++] = v & 0x7F;
    while ((v >>= 7) && n < 4);
    while (n-- > 0) b.push_back(std::uint8_t(groups[n] | (n ? 0x80 : 0)));
}

inline Bytes header(int format, int tracks)
{
    Bytes b = {'M', 'T', 'h', 'd'};
    put32(b, 6);
    for (int v : {format, tracks, kDivision}) {
        b.push_back(std::uint8_t(v >> 8));
        b.push_back(std::uint8_t(v));
    }
    return b;
}

inline void appendTrack(Bytes& file, const Bytes& body)
{
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    put32(file, std::uint32_t(body.size() + 4));
    file.insert(file.end(), body.begin(), body.end());
    file.insert(file.end(), {0x00, 0xFF, 0x2F, 0x00});
}

// An End of Track `ticks` after the events: the tune's length.
inline Bytes endAfter(Bytes body, std::uint32_t ticks)
{
    putVarLen(body, ticks);
    body.insert(body.end(), {0xFF, 0x01, 0x00});  // an empty text event carries the delta
    return body;
}

// `notes` note-ons at tick 0 spread over the 16 channels (running status within each), the
// tune `lengthTicks` long.
inline Bytes noteFlood(int notes, std::uint32_t lengthTicks)
{
    Bytes body;
    for (int ch = 0; ch < 16; ++ch) {
        const int count = notes / 16 + (ch < notes % 16);
        for (int i = 0; i < count; ++i) {
            body.push_back(0x00);
            if (i == 0) body.push_back(std::uint8_t(0x90 | ch));
            body.push_back(std::uint8_t(24 + i % 80));
            body.push_back(std::uint8_t(1 + i % 127));
        }
    }
    Bytes file = header(0, 1);
    appendTrack(file, endAfter(std::move(body), lengthTicks));
    return file;
}

// GM System On and GS Reset in turn, as many as fit under `bytes`, all at tick 0, then one note.
inline Bytes resetFlood(std::size_t bytes)
{
    static const Bytes gmOn = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    static const Bytes gsReset = {0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
    Bytes body;
    for (int i = 0; body.size() + 64 + 2 * gsReset.size() < bytes; ++i) {
        const Bytes& reset = i % 2 ? gsReset : gmOn;
        body.insert(body.end(), reset.begin(), reset.end());
    }
    body.insert(body.end(), {0x00, 0x90, 60, 100});
    Bytes file = header(0, 1);
    appendTrack(file, endAfter(std::move(body), kDivision * 4));
    return file;
}

// Format 1 with `tracks` tracks of one note each at tick 0.
inline Bytes manyTracks(int tracks)
{
    Bytes file = header(1, tracks > 0xFFFF ? 0xFFFF : tracks);
    for (int t = 0; t < tracks; ++t)
        appendTrack(file, Bytes{0x00, std::uint8_t(0x90 | (t % 16)), std::uint8_t(24 + t % 80), 100});
    return file;
}

// The most tracks of one note that fit under `bytes`.
inline int tracksThatFit(std::size_t bytes) { return int((bytes - 14) / 16); }

// The cases, by name, each just under the player's 2 MB limit.
struct Tune {
    const char* name;
    Bytes bytes;
};
inline std::vector<Tune> costlyTunes(std::size_t limit)
{
    return {
        {"note_ons_500k_at_tick_0", noteFlood(500000, kDivision * 4)},
        {"resets_flood", resetFlood(limit)},
        {"one_note_tracks", manyTracks(tracksThatFit(limit))},
        {"one_tick_of_500k_note_ons", noteFlood(500000, 1)},
    };
}

} // namespace costlytunes
