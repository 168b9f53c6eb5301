/*
 * Composes a background song from a table row and a seeded random generator, then hands five MIDI
 * tracks to the encoder. makeMusic first draws three melody phrases from one Rng, then walks the
 * bars, writing pad, bass and drums from each bar's chord and laying down a whole phrase at every
 * fourth bar after the introduction. Pitches stay scale degrees until scaleNote turns them into
 * MIDI keys. The order of the random draws shapes the melodies, so adding or moving one changes
 * the tune that follows.
 */
#include "tools/Music.h"

#include "tools/MidiFile.h"
#include "tools/Rng.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {
namespace {

// With 96 ticks to the quarter, a sixteenth is 24 ticks and a bar 384, both exact.
constexpr std::uint32_t Sixteenth = MusicTicksPerQuarter / 4;
constexpr std::uint32_t Bar = 16 * Sixteenth;
// Channels count from zero, and 9 is the General MIDI percussion channel: keys sent there choose
// drums rather than pitches, so the drum track sets no program.
constexpr int Lead = 0, Pad = 1, Bass = 2, Drums = 9;

struct Song {
    double bpm;
    int key;            // MIDI note of the tonic, around middle C
    bool minor;
    int leadProgram, padProgram, bassProgram;
    std::array<int, 4> verse, bridge;  // chord roots as scale degrees 0..6
    bool arpeggio;      // pad plays broken chords instead of holding them
    int drumStyle;      // 0 soft, 1 rock, 2 march
};

constexpr Song Songs[4] = {
    {132, 60, false, 80, 4, 38, {0, 5, 3, 4}, {3, 4, 2, 5}, true, 1},
    {144, 57, true, 81, 48, 33, {0, 5, 6, 4}, {3, 0, 6, 4}, false, 1},
    {100, 65, false, 73, 0, 32, {0, 3, 4, 0}, {5, 3, 1, 4}, true, 0},
    {120, 62, false, 56, 61, 38, {0, 4, 3, 4}, {5, 2, 3, 4}, false, 2},
};

int scaleNote(const Song& s, int degree)
{
    static constexpr int Major[7] = {0, 2, 4, 5, 7, 9, 11}, Minor[7] = {0, 2, 3, 5, 7, 8, 10};
    // Rounds down for negative degrees too, so that step stays in 0..6. Degree -3 gives octave -1
    // and step 4, where plain division would give octave 0 and a negative index into the table.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    return s.key + 12 * octave + (s.minor ? Minor : Major)[step];
}

struct Note {
    std::uint32_t start, length;  // in sixteenths, from the phrase start
    int degree;
};

// Four bars of melody over four chords: rhythm from a small stock of
// patterns, chord tones on the beats and steps between them.
std::vector<Note> composePhrase(const std::array<int, 4>& chords, Rng& rng)
{
    static const std::vector<std::vector<int>> Rhythms = {
        {0, 4, 8, 12}, {0, 2, 4, 8, 10, 12}, {0, 3, 6, 8, 12, 14}, {0, 4, 6, 8, 12}, {0, 2, 4, 6, 8, 12}, {0, 6, 8, 10, 12}};
    std::vector<Note> notes;
    int pos = 9;  // scale degree, a little above the tonic's octave
    const int firstRhythm = rng.below(int(Rhythms.size()));
    // Bars 0 and 1 share one rhythm; bar 2 takes the same or one of the next two in the list,
    // wrapping round, so 5 + 2 becomes pattern 1. Each pattern starts at 0, so each bar opens on a
    // chord tone.
    for (int bar = 0; bar < 4; ++bar) {
        // the last bar of a phrase rests on a long note
        const std::vector<int> r = bar == 3 ? std::vector<int>{0, 4, 8}
                                            : Rhythms[std::size_t(firstRhythm + (bar == 2 ? rng.below(3) : 0)) % Rhythms.size()];
        for (std::size_t i = 0; i < r.size(); ++i) {
            const int onset = r[i], next = i + 1 < r.size() ? r[i + 1] : 16;
            if (onset % 4 == 0) {
                // nearest chord tone to where the line is
                int best = pos, bestDist = 99;
                for (int octave = 0; octave < 3; ++octave)
                    for (int third = 0; third < 3; ++third) {
                        const int d = chords[std::size_t(bar)] + 2 * third + 7 * octave;
                        // Keeps the line within degrees 5 to 14. Chord 0 then offers 7, 9, 11 and
                        // 14; from 8, both 7 and 9 are one step away and a random draw settles the
                        // tie.
                        if (d < 5 || d > 14) continue;
                        const int dist = d > pos ? d - pos : pos - d;
                        if (dist < bestDist || (dist == bestDist && rng.chance(0.5))) { bestDist = dist; best = d; }
                    }
                pos = best;
            } else {
                pos += rng.chance(0.7) ? (rng.chance(0.5) ? 1 : -1) : (rng.chance(0.5) ? 2 : -2);
                pos = std::max(5, std::min(14, pos));
            }
            notes.push_back({std::uint32_t(bar * 16 + onset), std::uint32_t(next - onset), pos});
        }
    }
    return notes;
}

void drumBar(MidiTrack& t, std::uint32_t at, std::uint32_t sixteenths, int style, bool fill)
{
    auto hit = [&](std::uint32_t pos, int key, int vel) {
        if (pos < sixteenths) t.note(at + pos * Sixteenth, Sixteenth, Drums, key, vel);
    };
    for (std::uint32_t p = 0; p < 16; p += 2) hit(p, style == 0 ? 44 : 42, p % 4 ? 50 : 64);
    if (style == 2) {
        for (std::uint32_t p = 0; p < 16; p += 4) hit(p, 36, 96);
        hit(4, 38, 84); hit(12, 38, 84); hit(14, 38, 64); hit(15, 38, 70);
    } else {
        hit(0, 36, style ? 104 : 80);
        hit(8, 36, style ? 96 : 72);
        if (style) hit(10, 36, 80);
        hit(4, style ? 38 : 37, style ? 92 : 64);
        hit(12, style ? 38 : 37, style ? 92 : 64);
    }
    if (fill)
        for (std::uint32_t p = 12; p < 16; ++p) hit(p, 45 + int(p - 12) * 2, 90);
}

} // namespace

Bytes makeMusic(int track, std::uint32_t sixteenths)
{
    if (track < 1 || track > 4) throw std::invalid_argument("music track");
    const Song& s = Songs[track - 1];
    Rng rng(std::string("music") + char('0' + track));
    const std::uint32_t end = sixteenths * Sixteenth;
    const std::uint32_t fullBars = sixteenths / 16, lastBar = sixteenths % 16;

    MidiTrack conductor, lead, pad, bass, drums;
    conductor.name("Musica " + std::to_string(track));
    conductor.tempo(0, s.bpm);
    conductor.timeSignature(0, 4, 4);
    if (lastBar) {
        // The song ends on a short bar; give it its own time signature.
        const bool quarters = lastBar % 4 == 0;
        // A remainder of 8 sixteenths is written as 2/4, one of 6 as 6/16, since it is no whole
        // number of quarters.
        conductor.timeSignature(fullBars * Bar, int(quarters ? lastBar / 4 : lastBar), quarters ? 4 : 16);
    }
    lead.name("Melodia");
    pad.name("Acordes");
    bass.name("Baixo");
    drums.name("Bateria");
    lead.program(0, Lead, s.leadProgram);
    pad.program(0, Pad, s.padProgram);
    bass.program(0, Bass, s.bassProgram);
    lead.control(0, Lead, 7, 100);
    pad.control(0, Pad, 7, 72);
    bass.control(0, Bass, 7, 96);
    drums.control(0, Drums, 7, 90);

    const std::vector<Note> phraseA = composePhrase(s.verse, rng);
    const std::vector<Note> phraseB = composePhrase(s.verse, rng);
    const std::vector<Note> phraseC = composePhrase(s.bridge, rng);
    // Four bars of introduction, then A B A C over and over.
    const std::uint32_t coda = lastBar ? fullBars : fullBars - 1;  // the closing bar
    // 70 sixteenths give four full bars and a closing bar of 6; with 64, the fourth full bar is
    // itself the closing bar and the loop stops after three.
    for (std::uint32_t bar = 0; bar < coda; ++bar) {
        const std::uint32_t at = bar * Bar;
        const bool intro = bar < 4;
        // Bars 4-7 are section 0, 8-11 section 1, 12-15 section 2, 16-19 section 3, then the count
        // wraps. As the introduction is four bars long, bar % 4 is also the position within a
        // phrase, which keeps chords and melody together.
        const std::uint32_t section = intro ? 0 : ((bar - 4) / 4) % 4;
        const bool bridge = !intro && section == 3;
        const int chord = (bridge ? s.bridge : s.verse)[bar % 4];
        const int root = scaleNote(s, chord - 7);

        if (s.arpeggio) {
            static constexpr int Order[4] = {0, 1, 2, 1};
            for (std::uint32_t p = 0; p < 16; p += 2)
                pad.note(at + p * Sixteenth, Sixteenth * 2, Pad, scaleNote(s, chord + 2 * Order[(p / 2) % 4]), 58);
        } else {
            for (int k = 0; k < 3; ++k) pad.note(at, Bar, Pad, scaleNote(s, chord + 2 * k), 60);
        }
        for (std::uint32_t p = 0; p < 16; p += 4) {
            // Root, octave, fifth, octave on the four beats. The fifth is chord + 4 taken down
            // seven degrees, hence chord - 3.
            const int key = p == 8 ? scaleNote(s, chord - 3) : (p % 8 == 4 ? root + 12 : root);
            bass.note(at + p * Sixteenth, Sixteenth * 3, Bass, key, 92);
        }
        // Bars 7, 15, 23 and so on get the fill: each is the last bar before a B or C section.
        drumBar(drums, at, 16, s.drumStyle, bar % 8 == 7);

        if (!intro && bar % 4 == 0) {
            const std::vector<Note>& phrase = bridge ? phraseC : (section == 1 ? phraseB : phraseA);
            for (const Note& n : phrase) lead.note(at + n.start * Sixteenth, n.length * Sixteenth, Lead, scaleNote(s, n.degree), 96);
        }
    }
    // The closing bar: the tonic chord held to the very end.
    const std::uint32_t at = coda * Bar;
    for (int k = 0; k < 3; ++k) pad.note(at, end - at, Pad, scaleNote(s, 2 * k), 64);
    bass.note(at, end - at, Bass, scaleNote(s, -7), 96);
    lead.note(at, end - at, Lead, scaleNote(s, 7), 90);
    drums.note(at, Sixteenth, Drums, 49, 100);
    drums.note(at, Sixteenth, Drums, 36, 100);

    return encodeMidi({conductor, lead, pad, bass, drums}, MusicTicksPerQuarter, end);
}

} // namespace artgen
