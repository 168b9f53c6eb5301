#pragma once
#include "tools/ByteWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// One track of a standard MIDI file, events by absolute tick.
class MidiTrack {
public:
    void name(std::string text);
    void tempo(std::uint32_t tick, double beatsPerMinute);
    void timeSignature(std::uint32_t tick, int numerator, int denominator);
    void program(std::uint32_t tick, int channel, int program);
    void control(std::uint32_t tick, int channel, int controller, int value);
    // A note that ends after `end` is cut there, so nothing sounds past it.
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

    // The track chunk, closed by End of Track at `end`.
    Bytes encode(std::uint32_t end) const;

private:
    struct Event {
        std::uint32_t tick;
        std::uint32_t start;  // a note-off's note-on tick; else the tick itself
        int order;  // note-offs first, then settings, then note-ons
        std::size_t seq;
        Bytes data;
    };
    void add(std::uint32_t tick, int order, Bytes data) { add(tick, order, std::move(data), tick); }
    void add(std::uint32_t tick, int order, Bytes data, std::uint32_t start);
    std::vector<Event> m_events;
};

// Format 1 file with the given ticks per quarter note. Every track ends at
// `end`, which is therefore the song's length.
Bytes encodeMidi(const std::vector<MidiTrack>& tracks, int ticksPerQuarter, std::uint32_t end);

} // namespace artgen
