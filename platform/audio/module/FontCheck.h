#pragma once
// Internal to the music's module: a sound font looked over before FluidSynth is given it.
#include <string>

namespace platform::audio {

enum class FontVerdict {
    Missing,     // nothing at that path: the next candidate, with nothing to report
    Unreadable,  // there, but not a regular file that can be read (a folder, a pipe, no permission)
    Damaged,     // read, but not a SoundFont whose tables hold together
    Usable,
};

// Reads the file's chunk layout and its preset, instrument and sample tables, never its samples.
// Damaged: a chunk that runs past its parent, a table of the wrong record size or without its
// closing record, a bag or generator index out of order or past its table, a generator naming an
// instrument or sample that is not there, a sample whose points lie outside the sample data.
// FluidSynth loads such fonts and plays silence, or hands a file it cannot parse to other loaders
// that print on the terminal.
FontVerdict checkSoundFont(const std::string& path);

} // namespace platform::audio
