// The effect player. sndPlaySound hands the path to the audio worker, the one thread that owns
// the audio output, so the GUI thread never waits for a device or a file.
#include "platform/audio/Sound.h"

#include "platform/audio/AudioWorker.h"

namespace platform {

using audio::AudioWorker;
using audio::worker;

AudioWorker& audio::worker()
{
    static AudioWorker instance;
    return instance;
}

void openAudioOutput() { worker().open(); }
void holdAudioOutput() { worker().hold(); }
void closeAudioOutput() { worker().close(); }
void keepAudioOutputAwake() { worker().wake(); }
void loadMusicSynth(std::vector<std::string> candidates) { worker().loadSynth(std::move(candidates)); }
std::string awaitMusicSynth() { return worker().awaitSynth(); }
void freeMusicSynth() { worker().freeSynth(); }
AudioOutputState audioOutputState() { return worker().state(); }
bool audioOutputReady() { return audioOutputState() == AudioOutputState::Ready; }
AudioOutputFormat audioOutputFormat() { return worker().format(); }
void setDefaultSoundPath(std::string path) { worker().setDefaultSound(std::move(path)); }
AudioOutputState awaitAudioOutput(std::chrono::milliseconds limit) { return worker().await(limit); }

void sndPlaySound(const std::string& path)
{
    if (const auto observer = worker().observer())
        observer(path);
    worker().request(path);
}

} // namespace platform
