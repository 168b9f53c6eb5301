#include "platform/audio/MediaPlayer.h"

#include "platform/audio/AudioModule.h"
#include "platform/services/FileRead.h"
#include "platform/formats/MidiFile.h"
#include "platform/audio/Sound.h"
#include "platform/audio/Internal.h"

#include <chrono>
#include <cmath>
#include <fstream>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Debian's General MIDI alternative, when FluidSynth's own setting names nothing that loads.
constexpr const char* kSystemSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
using NoValues = std::vector<std::string>;
// The output opens in the background once the splash is up; a first Open may wait for it.
constexpr auto kOutputWait = 5s;


std::vector<std::uint8_t> readTrackFile(const std::string& path)
{
    try {
        return readFileWhole(path, kMaxMidiFileBytes);
    } catch (const EFileTooLarge&) {
        throw EMCIDeviceError(kMidiTooLargeText, path);
    } catch (const EFOpenError&) {
        throw EMCIDeviceError(TRANSLATABLE("Errors", "Cannot open file %1"), path);
    }
}

void awaitOutput()
{
    if (awaitAudioOutput(kOutputWait) != AudioOutputState::Ready)
        throw EMCIDeviceError(TRANSLATABLE("Errors", "No audio device is available to play the music"), NoValues{});
}

// The music's module, loaded by the last Open or Prepare: there for as long as a track is open.
const MusicModule& music()
{
    const MusicModule* m = audio::player().music();
    if (!m) throw EMCIDeviceError(kNoDeviceOpenText);
    return *m;
}

} // namespace

audio::SoundFontChoice& audio::soundFontChoice()
{
    static SoundFontChoice choice;
    return choice;
}

TMediaPlayer::TMediaPlayer(std::string name)
{
    Name = std::move(name);
}

TMediaPlayer::~TMediaPlayer()
{
    Close();
}

void TMediaPlayer::Open()
{
    auto song = std::make_shared<MidiSong>();
    try {
        *song = parseMidi(readTrackFile(fileName_), fileName_);
    } catch (const MidiReadError& e) {
        throw EMCIDeviceError(e.pattern, e.values);
    }
    awaitOutput();
    const int rate = audioOutputFormat().sampleRate;
    fonts_ = audio::soundFontChoice().candidates;
    if (!loadSynth()) {
        const std::string why = audio::player().musicError();
        if (why.empty())
            throw EMCIDeviceError(
                TRANSLATABLE("Errors", "No General MIDI sound font is installed (the package timgm6mb-soundfont has one)"),
                NoValues{});
        throw EMCIDeviceError(TRANSLATABLE("Errors", "The music cannot be played: %1"), why);
    }
    timeMidi(*song, rate);
    song->gain = std::pow(10.0, levelDb_ / 20);
    music().setTrack(song);
    song_ = std::move(song);
    changed();
}

void TMediaPlayer::Close()
{
    if (!song_) return;
    if (const MusicModule* m = audio::player().music()) m->setTrack(nullptr);
    song_.reset();
    freeMusicSynth();
    changed();
}

void TMediaPlayer::Prepare()
{
    fonts_ = audio::soundFontChoice().candidates;
    loadMusicSynth(fonts_);
}

void TMediaPlayer::Unprepare()
{
    const MusicModule* m = audio::player().music();
    if (!m || !m->playing()) freeMusicSynth();
}

// With the font already loaded, this waits for nothing but the output thread's lock.
bool TMediaPlayer::loadSynth()
{
    loadMusicSynth(fonts_);
    audio::soundFontChoice().inUse = awaitMusicSynth();
    return !audio::soundFontChoice().inUse.empty();
}

void TMediaPlayer::needOpen() const
{
    if (!song_) throw EMCIDeviceError(kNoDeviceOpenText);
}

void TMediaPlayer::Play()
{
    needOpen();
    // Stopped, the synthesizer was freed; a font that no longer loads leaves the track silent.
    loadSynth();
    if (Position() == Length()) music().seek(0);
    music().play();
    keepAudioOutputAwake();
}

void TMediaPlayer::Stop()
{
    needOpen();
    music().stop();
    freeMusicSynth();
}

void TMediaPlayer::Back()
{
    needOpen();
}

int TMediaPlayer::Position() const
{
    needOpen();
    const std::int64_t frame = music().frame();
    if (frame >= song_->lengthFrames) return song_->length();
    return song_->positionOfTick(song_->tickOfFrame(frame));
}

void TMediaPlayer::setPosition(int position)
{
    needOpen();
    music().seek(song_->frameOfTick(song_->tickOfPosition(position)));
    freeMusicSynth();
}

int TMediaPlayer::Length() const
{
    needOpen();
    return song_->length();
}

std::vector<std::string> audio::soundFontsWith(std::string fluidDefault)
{
    return {kLevelsSoundFont, std::move(fluidDefault), kSystemSoundFont};
}

} // namespace platform
