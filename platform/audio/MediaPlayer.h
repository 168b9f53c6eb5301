#pragma once
// The media player: one MIDI track at a time, synthesized with the system's
// General MIDI sound font and played on the music's own audio device.
#include "platform/core/Exceptions.h"
#include "platform/audio/MusicBudget.h"
#include "platform/core/Object.h"
#include "platform/controls/Timer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct MidiSong;

// The player's errors: a track that cannot be opened, or an operation without an open track.
class EMCIDeviceError : public Exception {
public:
    using Exception::Exception;
};

inline constexpr const char* kNoDeviceOpenText = "No MCI device open";

// Positions are song-pointer units, a sixteenth note each. Never shown. Timers that watch it
// wake when a track is opened or closed.
class TMediaPlayer : public TObject, public TWatched {
public:
    explicit TMediaPlayer(std::string name);
    ~TMediaPlayer() override;
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    // The file the next Open opens; setting it changes nothing else.
    const std::string& FileName() const { return fileName_; }
    void setFileName(std::string f) { fileName_ = std::move(f); }
    // The level, in dB against the synthesizer's own, of the track the next Open opens.
    double LevelDb() const { return levelDb_; }
    void setLevelDb(double dB) { levelDb_ = dB; }

    // Opens FileName at its start, stopped, in place of the open track. All
    // that can fail (the file, the output, the sound font) is done first: on
    // failure the open track is left as it was, playing or not.
    void Open();
    // Closes the open track, if any; its notes stop.
    void Close();
    // From the position on; from the start when the position is the end. Returns at once,
    // once the synthesizer is loaded again.
    void Play();
    // Stop and a change of Position free the synthesizer and its sound font, in the background.
    void Stop();
    // Steps back by frames on devices with video: nothing for music.
    void Back();
    // The open track's position; at its end, exactly its length.
    int Position() const;
    // Moves there; the track is stopped afterwards.
    void setPosition(int position);
    int Length() const;

    bool isOpen() const { return song_ != nullptr; }

    // Starts loading in the background what Open needs (the synthesizer and its sound font), so
    // that Open finds it ready; Unprepare frees it again unless a track plays.
    void Prepare();
    void Unprepare();

private:
    void needOpen() const;
    bool loadSynth();
    std::vector<std::string> fonts_;  // the sound font candidates of the last Open or Prepare
    std::string fileName_;
    double levelDb_ = 0;
    std::shared_ptr<MidiSong> song_;
};

// The sound font the tunes' levels are set for, Debian's timgm6mb-soundfont, which the package
// depends on: tried first, since the system's default General MIDI font may be another, which can
// sound the tunes up to 10 dB louder or softer, tune by tune.
inline constexpr const char* kLevelsSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

} // namespace platform
