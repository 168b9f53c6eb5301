#pragma once
// Standard MIDI files read into one time-ordered list of channel events, for
// the music player. Plain data: the audio module renders from it.
#include "platform/core/Translatable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct MidiEvent {
    std::uint64_t tick = 0;
    std::int64_t frame = 0;       // output frame it sounds at, once timed
    std::uint8_t status = 0;      // channel message status, or 0xF0 for a system exclusive
    std::uint8_t data1 = 0, data2 = 0;
    std::uint32_t sysexOffset = 0, sysexLength = 0;  // into MidiSong::sysex, without F0/F7
};

// One tempo in force from `tick` on.
struct MidiTempo {
    std::uint64_t tick = 0;
    std::uint32_t microsPerQuarter = 500000;
    double startMicros = 0;       // time of `tick` from the song's start
};

struct MidiSong {
    int division = 0;             // ticks per quarter note
    std::uint64_t lengthTicks = 0;  // the latest End of Track (or last event) of any track
    std::vector<MidiEvent> events;  // by tick; same tick: file order, tracks in turn
    std::vector<MidiTempo> tempos;  // by tick, the first at tick 0
    std::vector<std::uint8_t> sysex;
    int rate = 0;                 // frames per second of `frame`, once timed
    std::int64_t lengthFrames = 0;
    double gain = 1.0;            // the player's level for this song, times the synthesizer's own

    // Song-pointer units: sixteenth notes.
    int positionOfTick(std::uint64_t tick) const;
    int length() const { return positionOfTick(lengthTicks); }
    std::uint64_t tickOfPosition(int position) const;
    std::int64_t frameOfTick(std::uint64_t tick) const;
    std::uint64_t tickOfFrame(std::int64_t frame) const;
};

// Why a file was refused: the player's error text.
// Its text in the program's own words, and the pattern it was filled from (marked for the
// translators under "Errors", %1 the path, %2 a number) with its values, for the user's language.
struct MidiReadError {
    MidiReadError(const char* pattern, std::vector<std::string> values)
        : text(fillIn(pattern, {values.begin(), values.end()})), pattern(pattern), values(std::move(values))
    {
    }
    std::string text;
    const char* pattern;
    std::vector<std::string> values;
};

// Limits: files over kMaxMidiFileBytes and songs longer than kMaxMidiSeconds
// are refused before their events are kept.
inline constexpr std::size_t kMaxMidiFileBytes = 2u << 20;
inline constexpr double kMaxMidiSeconds = 6 * 3600.0;

// The error text for a file over kMaxMidiFileBytes.
// A file over the limit: the pattern (%1 the path), marked for the translators, and its text.
inline constexpr const char* kMidiTooLargeText =
    TRANSLATABLE("Errors", "%1 is larger than any MIDI file the player plays");
std::string midiTooLargeText(const std::string& path);
// Parses `bytes`, read from `path` (named in the error texts). Throws MidiReadError.
MidiSong parseMidi(const std::vector<std::uint8_t>& bytes, const std::string& path);
// Gives every event its frame at `rate` frames per second.
void timeMidi(MidiSong& song, int rate);

} // namespace platform
