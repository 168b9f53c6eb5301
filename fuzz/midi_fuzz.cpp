// The music player's Open on damaged MIDI files: everything Open reads from the file goes
// through the reader and the timing of its events. A file is taken or refused with its text;
// never a crash, a leak, a decode over half a second or an allocation the file's own fields
// decide. Besides files as they come (those that start with "MThd") the fuzzer's bytes are read
// as a recipe: a header whose sizes may lie, tracks of running-status events, tempo changes,
// system exclusives and ends of track anywhere.
#include "FuzzSupport.h"

#include "platform/formats/MidiFile.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void be(Bytes& out, std::uint32_t v, int n)
{
    for (int i = n - 1; i >= 0; --i) out.push_back(std::uint8_t(v >> (8 * i)));
}

void varLen(Bytes& out, std::uint32_t v)
{
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = std::uint8_t(v & 0x7F);
        v >>= 7;
    } while (v && n < 5);
    while (n--) out.push_back(std::uint8_t(groups[n] | (n ? 0x80 : 0)));
}

Bytes track(fuzz::Choices& in)
{
    Bytes t;
    const int events = int(in.below(64));
    for (int i = 0; i < events; ++i) {
        varLen(t, in.below(8) == 0 ? in.u32() & 0x0FFFFFFF : in.below(200));
        switch (in.below(8)) {
        case 0:  // tempo
            t.insert(t.end(), {0xFF, 0x51, 0x03});
            be(t, in.u32() & 0xFFFFFF, 3);
            break;
        case 1: {  // system exclusive, its length maybe a lie
            t.push_back(0xF0);
            const std::uint32_t n = in.below(16);
            varLen(t, in.below(8) == 0 ? in.u32() : n);
            for (std::uint32_t k = 0; k < n; ++k) t.push_back(std::uint8_t(in.below(128)));
            t.push_back(0xF7);
            break;
        }
        case 2:  // end of track, maybe early
            t.insert(t.end(), {0xFF, 0x2F, 0x00});
            break;
        case 3:  // running status: data bytes only
            t.push_back(std::uint8_t(in.below(128)));
            t.push_back(std::uint8_t(in.below(128)));
            break;
        default: {  // a channel message
            const std::uint8_t status = std::uint8_t(0x80 | in.below(0x70));
            t.push_back(status);
            t.push_back(std::uint8_t(in.below(128)));
            if ((status & 0xE0) != 0xC0) t.push_back(std::uint8_t(in.below(128)));
        }
        }
    }
    if (in.below(4)) t.insert(t.end(), {0x00, 0xFF, 0x2F, 0x00});
    return t;
}

Bytes recipe(fuzz::Choices& in)
{
    Bytes f = {'M', 'T', 'h', 'd'};
    be(f, in.below(8) == 0 ? in.u32() : 6, 4);
    const int tracks = int(in.below(5));
    be(f, in.below(3), 2);                                        // format
    be(f, in.below(8) == 0 ? in.u16() : tracks, 2);                // track count, maybe a lie
    be(f, in.below(8) == 0 ? in.u16() : 1 + in.u16() % 960, 2);   // division, maybe SMPTE
    for (int i = 0; i < tracks; ++i) {
        const Bytes t = track(in);
        f.insert(f.end(), {'M', 'T', 'r', 'k'});
        be(f, in.below(8) == 0 ? in.u32() : std::uint32_t(t.size()), 4);
        f.insert(f.end(), t.begin(), t.end());
    }
    return f;
}

void openAndTime(const Bytes& bytes)
{
    try {
        platform::MidiSong song = platform::parseMidi(bytes, "sons/fuzz.mid");
        platform::timeMidi(song, 44100);
        // What the player relies on: events in time order, an end at or after the last event.
        for (std::size_t i = 1; i < song.events.size(); ++i)
            if (song.events[i].tick < song.events[i - 1].tick) std::abort();
        if (!song.events.empty() && song.events.back().tick > song.lengthTicks) std::abort();
        if (song.length() < 0) std::abort();
    } catch (const platform::MidiReadError& e) {
        if (e.text.empty()) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SlowInputGuard guard;
    if (size >= 4 && std::equal(data, data + 4, "MThd")) {
        openAndTime(Bytes(data, data + size));
    } else {
        fuzz::Choices in(data, size);
        openAndTime(recipe(in));
    }
    return 0;
}
