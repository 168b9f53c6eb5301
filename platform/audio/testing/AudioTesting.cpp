// The hooks for tests, and the tests' choice of modules: their builds with the second tables.
#include "platform/audio/testing/AudioTesting.h"

#include "platform/audio/AudioWorker.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/SoundFonts.h"

namespace platform {
namespace {

// Picks the tests' builds of the audio and music modules and passes the test hooks on to them. The
// output module is loaded once, on first need, and its two tables are kept together. The music
// module's path can change, so its test table is looked up again on each use. Hooks go either to
// the audio worker or through one of these tables, and those that need a table do nothing or
// return an empty result when it is absent.
struct OutputModule {
    const AudioModule* table = nullptr;
    const AudioTestModule* tests = nullptr;
};

// The tests' builds of the modules, where the build puts them: never looked for.
const std::filesystem::path kModuleFolder = TALVERO_TEST_MODULE_DIR;

const OutputModule& outputModule()
{
    // Runs once per process, so a failed load is remembered too and later calls get the same null
    // tables.
    static const OutputModule module = [] {
        OutputModule m;
        const AudioModuleLoad load = loadAudioModuleAt(kModuleFolder / kAudioTestModuleFile);
        if (!load.table) return m;
        m.tests = moduleTable<AudioTestModule>(load.library, kAudioTestEntry);
        // A module without the test table counts as no module: both pointers stay null, and
        // audioModule() returns null.
        if (m.tests) m.table = load.table;
        return m;
    }();
    return module;
}

std::filesystem::path& musicFile()
{
    static std::filesystem::path file = kModuleFolder / kMusicTestModuleFile;
    return file;
}

// The music's operations for tests, loading its module as a tune would if it is not yet.
const MusicTestModule* musicTests()
{
    if (!audio::worker().music() && audioModule()) audio::worker().loadMusic(audioModule());
    void* library = audio::worker().musicLibrary();
    return library ? moduleTable<MusicTestModule>(library, kMusicTestEntry) : nullptr;
}

} // namespace

const AudioModule* audioModule()
{
    return outputModule().table;
}

MusicModuleLoad loadChosenMusicModule()
{
    return loadMusicModuleAt(musicFile());
}

std::string musicModuleFile()
{
    return musicFile().filename().string();
}

void useMusicModuleFile(std::string file)
{
    // Joining an absolute path replaces the folder, so "/tmp/x.so" is used as it stands while
    // "x.so" is taken from the module folder.
    musicFile() = kModuleFolder / (file.empty() ? kMusicTestModuleFile : file);
    // Must follow the new path: the next load reads musicFile(), and musicTests() would go on
    // using the old library if it were not forgotten.
    audio::worker().forgetMusic(audioModule());
}

bool audioOutputSuspended() { return audio::worker().suspended(); }
void setQuietBeforeSuspend(std::chrono::milliseconds quiet) { audio::worker().setQuietBeforeSuspend(quiet); }
void useVirtualAudioClock(bool on) { audio::worker().useVirtualClock(on); }
bool advanceAudioClock(std::chrono::milliseconds by) { return audio::worker().advanceClock(by, std::chrono::seconds(10)); }
void setEffectObserver(std::function<void(const std::string&)> observer) { audio::worker().setObserver(std::move(observer)); }
std::uint64_t effectRequests() { return audio::worker().requests(); }

std::vector<EffectPlayback> recentEffects()
{
    const AudioTestModule* tests = outputModule().tests;
    return tests ? tests->recentEffects() : std::vector<EffectPlayback>{};
}

void setSoundFontCandidates(std::vector<std::string> paths)
{
    audio::soundFontChoice() = {std::move(paths), {}};
    if (const MusicModule* music = audio::worker().music()) music->unloadSynth();
    freeMusicSynth();
    awaitMusicSynth();
}

std::string soundFontInUse()
{
    return audio::soundFontChoice().inUse;
}

void holdMusic(bool held)
{
    if (const MusicTestModule* tests = musicTests()) tests->holdMusic(held);
}

std::vector<std::int16_t> renderMusic(int frames)
{
    // Two samples per frame, so 480 frames need 960. They start as zeros, so without a module the
    // caller gets silence of the full length.
    std::vector<std::int16_t> out(std::size_t(frames) * 2);
    if (const MusicTestModule* tests = musicTests()) tests->renderMusic(out.data(), frames);
    return out;
}

void skipMusic(int frames)
{
    if (const MusicTestModule* tests = musicTests()) tests->skipMusic(frames);
}

std::uint64_t musicFramesOut()
{
    const MusicTestModule* tests = musicTests();
    return tests ? tests->musicFramesOut() : 0;
}

std::uint64_t musicFramesHeard()
{
    // Asks the worker directly, not through musicTests(), so reading this count never loads the
    // module.
    const MusicModule* music = audio::worker().music();
    return music ? music->musicFramesHeard() : 0;
}

MusicStats musicStats(bool reset)
{
    const MusicTestModule* tests = musicTests();
    return tests ? tests->musicStats(reset) : MusicStats{};
}

} // namespace platform
