#pragma once
// The media player's sound fonts: where they are looked for, and the choice tests make instead.
// The worker loads the synthesizer with them; the media player (MediaPlayer.cpp) owns the choice.
#include <string>
#include <vector>

namespace platform::audio {

// Where the sound font is looked for, in order: kLevelsSoundFont, FluidSynth's own default
// setting (`fluidDefault`), then the system's General MIDI alternative.
std::vector<std::string> soundFontsWith(std::string fluidDefault);

// The sound fonts tests choose instead of the player's own (none: soundFontsWith's), and the one
// the player uses ("" before the first Open).
struct SoundFontChoice {
    std::vector<std::string> candidates;
    std::string inUse;
};
SoundFontChoice& soundFontChoice();

} // namespace platform::audio
