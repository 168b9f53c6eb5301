#pragma once
#include "platform/core/Translatable.h"

#include <array>
#include <cstddef>

// The program's sounds, as files under its working folder (data/ in the source tree); the
// generator writes each of them.

// The sound effects, by what they mark.
enum class TEffect { Start, Step, Jump, Dialog, Cry };

struct TEffectFile {
    TEffect Effect;
    const char* FileName;
};

inline constexpr std::array<TEffectFile, 5> EffectTable = {{
    {TEffect::Start, "sons/inicio.wav"},   // the splash, at start-up
    {TEffect::Step, "sons/bleep.wav"},     // one entry back or forward
    {TEffect::Jump, "sons/bleep1.wav"},    // first or last entry, the read-me, the music squares
    {TEffect::Dialog, "sons/bleep2.wav"},  // a square that opens a dialog
    {TEffect::Cry, "sons/pikachu.wav"},    // on leaving the About box
}};

constexpr bool effectTableInOrder()
{
    for (std::size_t i = 0; i < EffectTable.size(); ++i)
        if (std::size_t(EffectTable[i].Effect) != i) return false;
    return true;
}
static_assert(effectTableInOrder(), "EffectTable lists the effects in their enum's order");

constexpr const char* EffectFile(TEffect e)
{
    return EffectTable[std::size_t(e)].FileName;
}

// One background track: its radio caption (shown in the user's language), its file, its length in the player's unit (sixteenth
// notes, which the generator writes and the loop watcher reads back), and its level in dB, which
// brings the four to one loudness with the sound font the player names for it.
struct TMusicTrack {
    const char* Caption;
    const char* FileName;
    int EndPosition;
    double LevelDb;
};

inline constexpr int MusicTrackCount = 4;

inline constexpr std::array<TMusicTrack, MusicTrackCount> MusicTrackTable = {{
    {TRANSLATABLE("TForm7", "Musica 1"), "sons/music1.mid", 764, 0.0},
    {TRANSLATABLE("TForm7", "Musica 2"), "sons/music2.mid", 1977, -3.0},
    {TRANSLATABLE("TForm7", "Musica 3"), "sons/music3.mid", 336, 2.5},
    {TRANSLATABLE("TForm7", "Musica 4"), "sons/music4.mid", 1056, 2.5},
}};
