#pragma once
// Internal to the music's module: the sound font loader for samples loaded one by one.
#include <fluidsynth.h>

namespace platform::audio {

// FluidSynth's own SoundFont loader, reading the file through callbacks that give each sample read
// on its own the 46 silent points that the SoundFont format puts after every sample. FluidSynth
// (2.3) reads and plays those points with each sample, and fonts that keep fewer, as the General
// MIDI font does (32), would sound the next sample's first points: a click after every drum hit.
// A font whose sample headers cannot be read, or one of compressed samples (version 3), is read as
// it is.
fluid_sfloader_t* newFontSamplesLoader(fluid_settings_t* settings);

} // namespace platform::audio
