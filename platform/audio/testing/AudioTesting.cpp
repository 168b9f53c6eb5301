// The hooks for tests, and the tests' choice of module: its build with the second table.
#include "platform/audio/testing/AudioTesting.h"

#include "platform/audio/Internal.h"
#include "platform/audio/MediaPlayer.h"

#include <dlfcn.h>

namespace platform {
namespace {

struct TestModule {
    const AudioModule* table = nullptr;
    const AudioTestModule* tests = nullptr;
};

const TestModule& testModule()
{
    static const TestModule module = [] {
        TestModule m;
        const AudioModuleLoad load = loadAudioModule(kAudioTestModuleFile);
        if (!load.table) return m;
        const auto entry = reinterpret_cast<AudioTestEntry>(dlsym(load.library, kAudioTestEntry));
        m.tests = entry ? entry(kAudioModuleVersion, sizeof(AudioTestModule)) : nullptr;
        if (m.tests && m.tests->size == sizeof(AudioTestModule)) m.table = load.table;
        return m;
    }();
    return module;
}

const AudioTestModule* tests()
{
    return testModule().tests;
}

} // namespace

const AudioModule* audioModule()
{
    return testModule().table;
}

bool audioOutputSuspended() { return audio::player().suspended(); }
void setQuietBeforeSuspend(std::chrono::milliseconds quiet) { audio::player().setQuietBeforeSuspend(quiet); }
void setEffectObserver(std::function<void(const std::string&)> observer) { audio::player().setObserver(std::move(observer)); }
std::uint64_t effectRequests() { return audio::player().requests(); }

std::vector<EffectPlayback> recentEffects()
{
    return tests() ? tests()->recentEffects() : std::vector<EffectPlayback>{};
}

void setSoundFontCandidates(std::vector<std::string> paths)
{
    audio::soundFontChoice() = {std::move(paths), {}};
    if (const AudioModule* module = audioModule()) module->unloadSynth();
    freeMusicSynth();
    awaitMusicSynth();
}

std::string soundFontInUse()
{
    return audio::soundFontChoice().inUse;
}

void holdMusic(bool held)
{
    if (tests()) tests()->holdMusic(held);
}

std::vector<std::int16_t> renderMusic(int frames)
{
    std::vector<std::int16_t> out(std::size_t(frames) * 2);
    if (tests()) tests()->renderMusic(out.data(), frames);
    return out;
}

void skipMusic(int frames)
{
    if (tests()) tests()->skipMusic(frames);
}

std::uint64_t musicFramesOut() { return tests() ? tests()->musicFramesOut() : 0; }
std::uint64_t musicFramesHeard() { return tests() ? tests()->musicFramesHeard() : 0; }
MusicStats musicStats(bool reset) { return tests() ? tests()->musicStats(reset) : MusicStats{}; }

} // namespace platform
