#pragma once
// What one buffer of music may cost: the sequencer hands the synthesizer at most this much event
// work per kMusicBudgetFrames frames rendered (in proportion for other buffer sizes). A note or a
// controller is one unit, about 3 us of the synthesizer's time; what is due beyond the budget
// waits for the next buffer, and the song with it.
#include <cstdint>

namespace platform {

inline constexpr int kMusicBudgetFrames = 512;
inline constexpr int kMusicEventWorkPerBuffer = 256;
// System exclusive messages (resets, tunings) and the controllers that act on a whole channel cost
// the synthesizer more; so does the reset before a song plays from a new position.
inline constexpr int kMusicSysexWork = 8;
inline constexpr int kMusicChannelModeWork = 4;

// For tests: what the sequencer has done since the counts were last reset.
struct MusicStats {
    std::uint64_t eventsSent = 0;       // handed to the synthesizer
    std::uint64_t eventsCoalesced = 0;  // resets left out because the same reset follows at once
    std::uint64_t lateRenders = 0;      // renders that left due events for the next one
    std::uint64_t starts = 0;           // times the song began to play
    int peakWork = 0;                   // the most event work one render spent
    std::uint64_t synthLoads = 0;       // synthesizers made and their sound font loaded
    bool synthLoaded = false;           // one is loaded now (not a count: no reset clears it)
};

} // namespace platform
