// The MIDI reader on files made here byte by byte and on files of other origins.
#include "platform/formats/MidiFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

// The left side is taken by value, so chains such as header(...) + track(...) build up one
// temporary, while a named constant on the left is copied and stays unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Most significant byte first, as MIDI files store numbers: be32(6) gives 0, 0, 0, 6.
Bytes be32(std::uint32_t v) { return {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)}; }

// The body is three 16-bit big-endian fields, six bytes in all, hence the fixed length. Nothing is
// checked, so a test can ask for a format, track count or division that the reader must refuse.
Bytes header(int format, int tracks, int division)
{
    return Bytes{'M', 'T', 'h', 'd'} + be32(6) +
           Bytes{std::uint8_t(format >> 8), std::uint8_t(format), std::uint8_t(tracks >> 8), std::uint8_t(tracks),
                 std::uint8_t(division >> 8), std::uint8_t(division)};
}

// Reads exactly four characters of kind. The length always comes from the body, so a chunk built
// here never lies about its size; the cases with a wrong length come from fixture files.
Bytes chunk(const char* kind, const Bytes& body)
{
    return Bytes(kind, kind + 4) + be32(std::uint32_t(body.size())) + body;
}

Bytes track(const Bytes& body) { return chunk("MTrk", body); }

// Delta time 0, then the end-of-track meta event with no data.
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};
// A quarter note of middle C at tick 0, 96 ticks a quarter.
const Bytes kNote = {0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0};

Bytes fixture(const std::string& name)
{
    // Binary mode keeps every byte as it is. A file that cannot be opened gives empty bytes here,
    // not an error.
    std::ifstream in(std::string(TALVERO_SOURCE_DIR "/tests/fixtures/midi/") + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

struct Refused {
    const char* name;
    Bytes bytes;
    const char* text;  // part of the error text, after the file's name
};
// GoogleTest finds this through the type's namespace and prints the case's name instead of dumping
// its bytes.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class MidiRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(MidiRefused, WithATextThatNamesTheFile)
{
    try {
        parseMidi(GetParam().bytes, "sons/music1.mid");
        // Reached only when parseMidi returns; FAIL also leaves the test.
        FAIL() << "accepted";
    } catch (const MidiReadError& e) {
        // With position 0, rfind can match only at the very start, so this checks that the text
        // begins with the file's name and a space.
        EXPECT_EQ(e.text.rfind("sons/music1.mid ", 0), 0u) << e.text;
        EXPECT_NE(e.text.find(GetParam().text), std::string::npos) << e.text;
    }
}

const Refused kRefused[] = {
        Refused{"empty", {}, "is not a MIDI file"},
        Refused{"riff_wrapper", fixture("damaged_not_midi.mid"), "is not a MIDI file"},
        Refused{"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "is not a MIDI file"},
        Refused{"header_only_half_there", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1}, "damaged MIDI file: its header"},
        Refused{"track_length_lies", fixture("damaged_track_length_lies.mid"), "a chunk runs past the end of the file"},
        Refused{"cut_in_half", fixture("damaged_cut_in_half.mid"), "a chunk runs past the end of the file"},
        Refused{"format_2", header(2, 1, 96) + track(kNote + kEnd), "format 2"},
        Refused{"smpte_timing", header(0, 1, 0xE728) + track(kNote + kEnd), "SMPTE"},
        Refused{"no_ticks_per_quarter", header(0, 1, 0) + track(kNote + kEnd), "no ticks per quarter note"},
        Refused{"no_track", header(0, 0, 96), "it has no track"},
        Refused{"delta_time_of_five_bytes", header(0, 1, 96) + track(Bytes{0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 1}),
                "a delta time is longer than four bytes"},
        Refused{"data_byte_before_any_status", header(0, 1, 96) + track(Bytes{0x00, 60, 100} + kEnd),
                "a data byte comes without a status"},
        Refused{"note_cut_at_track_end", header(0, 1, 96) + track(Bytes{0x00, 0x90, 60}), "an event runs past the end of its track"},
        Refused{"meta_longer_than_its_track", header(0, 1, 96) + track(Bytes{0x00, 0xFF, 0x01, 0x7F, 'a'}),
                "a meta event runs past the end of its track"},
        Refused{"system_message_in_a_track", header(0, 1, 96) + track(Bytes{0x00, 0xF1, 0x00} + kEnd), "system message"},
        Refused{"larger_than_the_limit", header(0, 1, 96) + Bytes(kMaxMidiFileBytes, 0), "larger than any MIDI file"},
        Refused{"longer_than_six_hours", header(0, 1, 1) + track(Bytes{0x00, 0xFF, 0x51, 0x03, 0x7F, 0xFF, 0xFF,
                                                                       0x8F, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00}),
                "longer than any MIDI file"},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Files, MidiRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MidiFile, FormatOneTracksMergeInTickOrderAndTheLatestEndIsTheLength)
{
    const Bytes tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};  // 120 beats a minute
    const Bytes first = tempo + Bytes{0x60, 0xFF, 0x2F, 0x00};      // ends at 96
    // The second event has no status byte and reuses 0x91; its velocity is 0. The last delta, 81
    // 40, is 128 + 64 = 192 ticks, and 96 + 192 = 288.
    const Bytes second = Bytes{0x30, 0x91, 64, 90, 0x30, 64, 0} + Bytes{0x81, 0x40, 0xFF, 0x2F, 0x00};  // running status; ends at 288
    // The unknown chunk between the tracks must be skipped by its length and not counted as one of
    // the header's two tracks.
    MidiSong song = parseMidi(header(1, 2, 96) + track(first) + chunk("XFIH", {1, 2, 3}) + track(second), "x.mid");
    ASSERT_EQ(song.events.size(), 2u);
    EXPECT_EQ(song.events[0].tick, 48u);
    EXPECT_EQ(song.events[1].tick, 96u);
    EXPECT_EQ(song.events[1].data2, 0);
    EXPECT_EQ(song.lengthTicks, 288u);
    // A sixteenth is 96 / 4 = 24 ticks, and 288 / 24 = 12.
    EXPECT_EQ(song.length(), 12);  // three quarters, in sixteenths

    timeMidi(song, 48000);
    EXPECT_EQ(song.events[0].frame, 12000);  // an eighth at 120: a quarter of a second
    // Three quarters of half a second each are 1.5 seconds, or 72000 frames.
    EXPECT_EQ(song.lengthFrames, 72000);
    EXPECT_EQ(song.tickOfFrame(song.lengthFrames), song.lengthTicks);
}

TEST(MidiFile, ATrackWithoutItsEndEndsAtItsLastEvent)
{
    // kEnd is left out on purpose: the length then comes from the note-off at tick 96.
    const MidiSong song = parseMidi(header(0, 1, 96) + track(kNote), "x.mid");
    EXPECT_EQ(song.lengthTicks, 96u);
    EXPECT_EQ(song.length(), 4);
}

TEST(MidiFile, TempoChangesTimeWhatFollowsThem)
{
    // 120 beats a minute for one quarter, then 60.
    const Bytes body = Bytes{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40} +
                       Bytes{0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0} + kEnd;
    MidiSong song = parseMidi(header(0, 1, 96) + track(body), "x.mid");
    // At 1000 frames a second a frame is a millisecond. The note starts at tick 96, after a 500 ms
    // quarter, and ends at tick 192, a 1000 ms quarter later. Frame 1000 is halfway through that
    // second quarter: 96 + 48 = 144.
    timeMidi(song, 1000);
    ASSERT_EQ(song.events.size(), 2u);
    EXPECT_EQ(song.events[0].frame, 500);
    EXPECT_EQ(song.events[1].frame, 1500);
    EXPECT_EQ(song.tickOfFrame(1000), 144u);
}

} // namespace
