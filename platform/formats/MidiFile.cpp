// Standard MIDI files, formats 0 and 1, timed in ticks per quarter note.
//
// What a damaged or unusual file gives (each a MidiReadError with a text that
// names the file):
// - not starting with an "MThd" header (empty, a RIFF wrapper, anything else):
//   not a MIDI file;
// - a chunk, a delta time, an event or its data running past its chunk or the
//   file (a track cut short, a length field that lies): damaged, refused whole
//   before anything plays, so no length field decides what is allocated;
// - format 2, and timing in SMPTE frames: refused as kinds the player does
//   not play;
// - over kMaxMidiFileBytes, or longer than kMaxMidiSeconds: refused;
// - a track without End of Track ends at its last event; chunks of unknown
//   kinds are skipped; meta events other than the tempo are ignored.
#include "platform/formats/MidiFile.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {
namespace {

constexpr std::uint32_t kDefaultTempo = 500000;  // 120 beats a minute

// A field of a track by the two ways it is found damaged, each a whole sentence (%1 the path).
struct Field {
    const char* runsPast;
    const char* tooLong;  // a variable-length quantity of more than four bytes
};

const Field kDeltaTime = {TRANSLATABLE("Errors", "%1 is a damaged MIDI file: a delta time runs past the end of its track"),
                          TRANSLATABLE("Errors", "%1 is a damaged MIDI file: a delta time is longer than four bytes")};
const char* const kEventRunsPast = TRANSLATABLE("Errors", "%1 is a damaged MIDI file: an event runs past the end of its track");
const Field kMetaEvent = {TRANSLATABLE("Errors", "%1 is a damaged MIDI file: a meta event runs past the end of its track"),
                          TRANSLATABLE("Errors", "%1 is a damaged MIDI file: a meta event is longer than four bytes")};
const Field kSystemExclusive = {TRANSLATABLE("Errors", "%1 is a damaged MIDI file: a system exclusive message runs past the end of its track"),
                                TRANSLATABLE("Errors", "%1 is a damaged MIDI file: a system exclusive message is longer than four bytes")};

struct Reader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t pos;
    std::size_t end;
    const std::string& path;

    // `sentence`: one of the damages, %1 the path.
    [[noreturn]] void damaged(const char* sentence) const { throw MidiReadError(sentence, {path}); }
    std::size_t left() const { return end - pos; }
    std::uint8_t byte(const char* runsPast)
    {
        if (pos >= end) damaged(runsPast);
        return bytes[pos++];
    }
    std::uint32_t be(int n)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | bytes[pos++];
        return v;
    }
    // Variable-length quantity: at most four bytes, 28 bits.
    std::uint32_t varLen(const Field& what)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte(what.runsPast);
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        damaged(what.tooLong);
    }
    void skip(std::uint32_t n, const Field& what)
    {
        if (n > left()) damaged(what.runsPast);
        pos += n;
    }
};

int dataBytesOf(std::uint8_t status)
{
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0: return 1;
    default: return 2;
    }
}

struct Collected {
    std::vector<MidiEvent> events;
    std::vector<MidiTempo> tempos;
    std::vector<std::uint8_t> sysex;
    std::uint64_t length = 0;
};

void readTrack(Reader r, Collected& out)
{
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (r.left() > 0) {
        tick += r.varLen(kDeltaTime);
        std::uint8_t status = r.byte(kEventRunsPast);
        if (status < 0x80) {
            if (!running) r.damaged(TRANSLATABLE("Errors", "%1 is a damaged MIDI file: a data byte comes without a status"));
            --r.pos;
            status = running;
        }
        if (status < 0xF0) {
            running = status;
            MidiEvent e;
            e.tick = tick;
            e.status = status;
            e.data1 = r.byte(kEventRunsPast);
            if (dataBytesOf(status) == 2) e.data2 = r.byte(kEventRunsPast);
            if (e.data1 > 0x7F || e.data2 > 0x7F) r.damaged(TRANSLATABLE("Errors", "%1 is a damaged MIDI file: a data byte is out of range"));
            out.events.push_back(e);
        } else if (status == 0xFF) {
            running = 0;
            const std::uint8_t type = r.byte(kMetaEvent.runsPast);
            const std::uint32_t n = r.varLen(kMetaEvent);
            const std::size_t at = r.pos;
            r.skip(n, kMetaEvent);
            if (type == 0x2F) {
                out.length = std::max(out.length, tick);
                return;
            }
            if (type == 0x51 && n == 3) {
                const std::uint32_t us = (std::uint32_t(r.bytes[at]) << 16) | (r.bytes[at + 1] << 8) | r.bytes[at + 2];
                if (us > 0) out.tempos.push_back({tick, us, 0});
            }
        } else if (status == 0xF0 || status == 0xF7) {
            running = 0;
            const std::uint32_t n = r.varLen(kSystemExclusive);
            const std::size_t at = r.pos;
            r.skip(n, kSystemExclusive);
            // A continuation or escape (F7) carries no message of its own start.
            if (status == 0xF0 && n > 0) {
                const std::uint32_t len = r.bytes[at + n - 1] == 0xF7 ? n - 1 : n;
                MidiEvent e;
                e.tick = tick;
                e.status = 0xF0;
                e.sysexOffset = std::uint32_t(out.sysex.size());
                e.sysexLength = len;
                out.sysex.insert(out.sysex.end(), r.bytes.begin() + std::ptrdiff_t(at),
                                 r.bytes.begin() + std::ptrdiff_t(at + len));
                out.events.push_back(e);
            }
        } else {
            r.damaged(TRANSLATABLE("Errors", "%1 is a damaged MIDI file: it holds a system message that has no place in a file"));
        }
    }
    out.length = std::max(out.length, tick);
}

} // namespace

std::string midiTooLargeText(const std::string& path) { return fillIn(kMidiTooLargeText, {path}); }

MidiSong parseMidi(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    if (bytes.size() > kMaxMidiFileBytes)
        throw MidiReadError(kMidiTooLargeText, {path});
    if (bytes.size() < 8 || !std::equal(bytes.begin(), bytes.begin() + 4, "MThd"))
        throw MidiReadError(TRANSLATABLE("Errors", "%1 is not a MIDI file"), {path});
    Reader file{bytes, 4, bytes.size(), path};
    const std::uint32_t headerLength = file.be(4);
    if (headerLength < 6 || headerLength > file.left())
        file.damaged(TRANSLATABLE("Errors", "%1 is a damaged MIDI file: its header runs past the end of the file"));
    const std::size_t headerEnd = file.pos + headerLength;
    const unsigned format = file.be(2);
    file.be(2);  // the track count: the chunks themselves are what counts
    const unsigned division = file.be(2);
    if (format > 1)
        throw MidiReadError(TRANSLATABLE("Errors", "%1 is a MIDI file of format %2, which the player does not play"),
                            {path, std::to_string(format)});
    if (division & 0x8000)
        throw MidiReadError(TRANSLATABLE("Errors", "%1 is a MIDI file timed in SMPTE frames, which the player does not play"), {path});
    if (division == 0) file.damaged(TRANSLATABLE("Errors", "%1 is a damaged MIDI file: its header gives no ticks per quarter note"));
    file.pos = headerEnd;

    Collected c;
    int tracks = 0;
    while (file.left() > 0) {
        if (file.left() < 8) file.damaged(TRANSLATABLE("Errors", "%1 is a damaged MIDI file: a chunk runs past the end of the file"));
        const bool isTrack = std::equal(bytes.begin() + std::ptrdiff_t(file.pos),
                                        bytes.begin() + std::ptrdiff_t(file.pos + 4), "MTrk");
        file.pos += 4;
        const std::uint32_t length = file.be(4);
        if (length > file.left()) file.damaged(TRANSLATABLE("Errors", "%1 is a damaged MIDI file: a chunk runs past the end of the file"));
        if (isTrack) {
            readTrack(Reader{bytes, file.pos, file.pos + length, path}, c);
            ++tracks;
        }
        file.pos += length;
    }
    if (tracks == 0) file.damaged(TRANSLATABLE("Errors", "%1 is a damaged MIDI file: it has no track"));

    MidiSong song;
    song.division = int(division);
    song.lengthTicks = c.length;
    // One track, or tracks that start together, are in order already: the sort would double the parse.
    const auto byTick = [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; };
    if (!std::is_sorted(c.events.begin(), c.events.end(), byTick))
        std::stable_sort(c.events.begin(), c.events.end(), byTick);
    std::stable_sort(c.tempos.begin(), c.tempos.end(),
                     [](const MidiTempo& a, const MidiTempo& b) { return a.tick < b.tick; });
    song.tempos.push_back({0, kDefaultTempo, 0});
    for (const MidiTempo& t : c.tempos) {
        if (t.tick > song.lengthTicks) break;
        MidiTempo& last = song.tempos.back();
        if (t.tick == last.tick) {
            last.microsPerQuarter = t.microsPerQuarter;
            continue;
        }
        const double start = last.startMicros + double(t.tick - last.tick) * last.microsPerQuarter / song.division;
        song.tempos.push_back({t.tick, t.microsPerQuarter, start});
    }
    const MidiTempo& last = song.tempos.back();
    const double lengthMicros = last.startMicros + double(song.lengthTicks - last.tick) * last.microsPerQuarter / song.division;
    if (lengthMicros > kMaxMidiSeconds * 1e6 || song.lengthTicks * 4 / division > std::uint64_t(INT_MAX))
        throw MidiReadError(TRANSLATABLE("Errors", "%1 is longer than any MIDI file the player plays"), {path});
    song.events = std::move(c.events);
    song.sysex = std::move(c.sysex);
    return song;
}

namespace {

const MidiTempo& tempoAtTick(const MidiSong& s, std::uint64_t tick)
{
    auto it = std::upper_bound(s.tempos.begin(), s.tempos.end(), tick,
                               [](std::uint64_t t, const MidiTempo& m) { return t < m.tick; });
    return *std::prev(it);
}

} // namespace

std::int64_t MidiSong::frameOfTick(std::uint64_t tick) const
{
    const MidiTempo& t = tempoAtTick(*this, tick);
    const double micros = t.startMicros + double(tick - t.tick) * t.microsPerQuarter / division;
    return std::llround(micros * rate / 1e6);
}

std::uint64_t MidiSong::tickOfFrame(std::int64_t frame) const
{
    const double micros = double(frame) * 1e6 / rate;
    auto it = std::upper_bound(tempos.begin(), tempos.end(), micros,
                               [](double m, const MidiTempo& t) { return m < t.startMicros; });
    const MidiTempo& t = *std::prev(it);
    const double ticks = (micros - t.startMicros) * division / t.microsPerQuarter;
    return std::min(lengthTicks, t.tick + std::uint64_t(std::max(0.0, std::floor(ticks + 1e-6))));
}

int MidiSong::positionOfTick(std::uint64_t tick) const
{
    return int(tick * 4 / std::uint64_t(division));
}

std::uint64_t MidiSong::tickOfPosition(int position) const
{
    return std::min(lengthTicks, std::uint64_t(std::max(position, 0)) * std::uint64_t(division) / 4);
}

void timeMidi(MidiSong& song, int rate)
{
    song.rate = rate;
    for (MidiEvent& e : song.events) e.frame = song.frameOfTick(e.tick);
    song.lengthFrames = song.frameOfTick(song.lengthTicks);
}

} // namespace platform
