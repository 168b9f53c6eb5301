#pragma once
// The audio worker: one thread that owns the output. It plays the effects, loads and frees the
// music's synthesizer, and suspends, resumes and reconnects the devices. The hooks for tests
// (testing/) reach its state besides the public calls.
#include "platform/audio/AudioModule.h"
#include "platform/audio/Sound.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace platform::audio {

// Where the sound font is looked for, in order: kLevelsSoundFont, FluidSynth's own default
// setting (`fluidDefault`), then the system's General MIDI alternative.
std::vector<std::string> soundFontsWith(std::string fluidDefault);


// An open device wakes its thread for every buffer, silence included; after this long with
// nothing sounding it is closed, and opened again (a few milliseconds) by the next sound.
constexpr std::chrono::milliseconds kQuietBeforeSuspend{2000};
// How often a sounding output is looked at to see whether it has gone quiet, or lost.
constexpr auto kQuietPoll = std::chrono::milliseconds(250);
// While the music plays on an output whose sound server went away: how often to try again.
constexpr auto kReconnectPeriod = std::chrono::milliseconds(500);

class Player {
public:
    ~Player() { close(); }

    void open();
    void hold();
    void close();
    void request(const std::string& path);

    // The music is about to play: the device must be there for it.
    void wake();
    bool suspended();
    void setQuietBeforeSuspend(std::chrono::milliseconds quiet);

    // The synthesizer is loaded and freed on the worker: the GUI thread never waits for it to be
    // freed, and waits to load it only for what the worker has not done yet.
    void loadSynth(std::vector<std::string> candidates);
    void freeSynth();
    std::string awaitSynth();
    std::uint64_t requests();
    AudioOutputState await(std::chrono::milliseconds limit);
    AudioOutputState state();
    AudioOutputFormat format();
    void setDefaultSound(std::string path);
    void setObserver(std::function<void(const std::string&)> observer);
    std::function<void(const std::string&)> observer();

    // The music's module once loaded, else null; never loads it.
    const MusicModule* music() { return musicModule_.load(std::memory_order_acquire); }
    // Why the music's module could not be loaded the last time it was tried ("" if it could).
    std::string musicError();

    // The music's module: loaded with the first tune (on the worker; a test may load it on its own
    // thread) and kept. While it cannot be loaded, the next tune tries again.
    const MusicModule* loadMusic(const AudioModule* audio);

    // For tests: the music's module as loaded (null before), and forgotten, so that the next tune
    // loads it again (the library itself stays).
    void* musicLibrary();
    void forgetMusic(const AudioModule* audio);

private:
    struct Request {
        std::uint64_t number;
        std::string path;
    };
    struct SynthJob {
        bool load;
        std::vector<std::string> candidates;
    };
    bool synthIdleLocked() const { return !synthJob_ && synthDone_ == synthAsked_; }

    void startLocked();
    void run();
    bool held_ = false;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::thread worker_;
    AudioOutputState state_ = AudioOutputState::Closed;
    AudioOutputFormat format_;
    bool stopping_ = false;
    bool wake_ = false;
    bool suspended_ = false;
    std::chrono::milliseconds quietBeforeSuspend_ = kQuietBeforeSuspend;
    std::optional<Request> pending_;
    std::optional<SynthJob> synthJob_;  // the latest wish for the synthesizer, not yet taken up
    std::uint64_t synthAsked_ = 0;
    std::uint64_t synthDone_ = 0;
    std::string synthFont_;  // after the last job done: the font loaded, "" when none is
    std::vector<std::string> synthFor_;
    std::mutex musicMutex_;  // never taken with mutex_ held
    std::atomic<const MusicModule*> musicModule_{nullptr};
    void* musicLibrary_ = nullptr;
    std::string musicError_;
    std::uint64_t requests_ = 0;
    std::string defaultSound_ = kSystemDefaultSound;
    std::function<void(const std::string&)> observer_;
};

// The one player, closed by its destructor at exit if nobody did before.
Player& player();

// The sound fonts tests choose instead of the player's own (none: soundFontsWith's), and the one
// the player uses ("" before the first Open).
struct SoundFontChoice {
    std::vector<std::string> candidates;
    std::string inUse;
};
SoundFontChoice& soundFontChoice();

} // namespace platform::audio
