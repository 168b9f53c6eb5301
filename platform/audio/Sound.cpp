// The effect player. sndPlaySound hands the path to one worker thread that owns
// the audio output, so the GUI thread never waits for a device or a file.
#include "platform/audio/Sound.h"

#include "platform/audio/AudioWorker.h"

namespace platform {

using audio::Player;
using audio::player;

Player& audio::player()
{
    static Player instance;
    return instance;
}

void openAudioOutput() { player().open(); }
void holdAudioOutput() { player().hold(); }
void closeAudioOutput() { player().close(); }
void keepAudioOutputAwake() { player().wake(); }
void loadMusicSynth(std::vector<std::string> candidates) { player().loadSynth(std::move(candidates)); }
std::string awaitMusicSynth() { return player().awaitSynth(); }
void freeMusicSynth() { player().freeSynth(); }
AudioOutputState audioOutputState() { return player().state(); }
bool audioOutputReady() { return audioOutputState() == AudioOutputState::Ready; }
AudioOutputFormat audioOutputFormat() { return player().format(); }
void setDefaultSoundPath(std::string path) { player().setDefaultSound(std::move(path)); }
AudioOutputState awaitAudioOutput(std::chrono::milliseconds limit) { return player().await(limit); }

void sndPlaySound(const std::string& path)
{
    if (const auto observer = player().observer())
        observer(path);
    player().request(path);
}

} // namespace platform
