/*
 * Collects timed events per track and serialises them as a format 1 MIDI file. The MidiTrack
 * methods store complete event bytes with an absolute tick, in whatever order the caller adds
 * them. encode then trims the events to the song's end, sorts them and converts ticks to deltas,
 * and encodeMidi joins the resulting chunks behind one header.
 */
#include "tools/MidiFile.h"

#include "tools/DetMath.h"

#include <algorithm>
#include <stdexcept>

namespace artgen {
namespace {

// Writes seven bits per byte, highest group first, with the top bit set on all but the last byte.
// 480 becomes 0x83 0x60, and 0 is a single zero byte. Five groups are enough for 32 bits.
void varLen(Bytes& out, std::uint32_t v)
{
    std::uint8_t buf[5];
    int n = 0;
    buf[n++] = std::uint8_t(v & 0x7F);
    while (v >>= 7) buf[n++] = std::uint8_t(0x80 | (v & 0x7F));
    while (n) out.push_back(buf[--n]);
}

} // namespace

void MidiTrack::add(std::uint32_t tick, int order, Bytes data, std::uint32_t start)
{
    m_events.push_back({tick, start, order, m_events.size(), std::move(data)});
}

void MidiTrack::name(std::string text)
{
    Bytes d = {0xFF, 0x03};
    varLen(d, std::uint32_t(text.size()));
    d.insert(d.end(), text.begin(), text.end());
    add(0, 1, std::move(d));
}

void MidiTrack::tempo(std::uint32_t tick, double beatsPerMinute)
{
    // The file stores microseconds per quarter note in three bytes: 120 beats per minute gives
    // 500000, or 07 A1 20.
    std::uint32_t us = std::uint32_t(roundToInt(60000000.0 / beatsPerMinute));
    add(tick, 1, {0xFF, 0x51, 0x03, std::uint8_t(us >> 16), std::uint8_t(us >> 8), std::uint8_t(us)});
}

void MidiTrack::timeSignature(std::uint32_t tick, int numerator, int denominator)
{
    // The denominator is stored as a power of two, so 4 becomes 2 and 16 becomes 4.
    int power = 0;
    while ((1 << power) < denominator) ++power;
    add(tick, 1, {0xFF, 0x58, 0x04, std::uint8_t(numerator), std::uint8_t(power), 24, 8});
}

void MidiTrack::program(std::uint32_t tick, int channel, int program)
{
    add(tick, 1, {std::uint8_t(0xC0 | channel), std::uint8_t(program)});
}

void MidiTrack::control(std::uint32_t tick, int channel, int controller, int value)
{
    add(tick, 1, {std::uint8_t(0xB0 | channel), std::uint8_t(controller), std::uint8_t(value)});
}

void MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity)
{
    // Velocity 0 is refused because a note-on with it means note-off.
    if (key < 0 || key > 127 || velocity < 1 || velocity > 127) throw std::invalid_argument("note out of range");
    add(tick, 2, {std::uint8_t(0x90 | channel), std::uint8_t(key), std::uint8_t(velocity)}, tick);
    // Order 0 puts the release before a new note-on of the same key at the same tick, which would
    // otherwise be cut off at once. It also means length must be at least 1. Passing the note-on's
    // tick as start lets encode keep or drop both halves together.
    add(tick + length, 0, {std::uint8_t(0x80 | channel), std::uint8_t(key), 0}, tick);
}

Bytes MidiTrack::encode(std::uint32_t end) const
{
    // Nothing starts at or after the end; notes still sounding are stopped there.
    std::vector<Event> events;
    for (const Event& e : m_events) {
        if (e.start >= end) continue;
        Event k = e;
        // With an end of 100, a note from 90 to 120 is released at 100. This also keeps end - now
        // below from going negative.
        k.tick = std::min(k.tick, end);
        events.push_back(std::move(k));
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });

    // Built separately because the chunk header states the body's length.
    Bytes body;
    std::uint32_t now = 0;
    for (const Event& e : events) {
        varLen(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.data.begin(), e.data.end());
    }
    varLen(body, end - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    Bytes out;
    ByteWriter w{out};
    w.text("MTrk");
    w.be32(std::uint32_t(body.size()));
    w.bytes(body);
    return out;
}

Bytes encodeMidi(const std::vector<MidiTrack>& tracks, int ticksPerQuarter, std::uint32_t end)
{
    Bytes out;
    ByteWriter w{out};
    w.text("MThd");
    w.be32(6);
    w.be16(1);
    w.be16(unsigned(tracks.size()));
    w.be16(unsigned(ticksPerQuarter));
    for (const MidiTrack& t : tracks) w.bytes(t.encode(end));
    return out;
}

} // namespace artgen
