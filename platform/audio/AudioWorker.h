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
#include <thread>
#include <vector>

namespace platform::audio {

// An open device wakes its thread for every buffer, silence included; after this long with
// nothing sounding it is closed, and opened again (a few milliseconds) by the next sound.
constexpr std::chrono::milliseconds kQuietBeforeSuspend{2000};
// How often a sounding output is looked at to see whether it has gone quiet, or lost.
constexpr auto kQuietPoll = std::chrono::milliseconds(250);
// How often a device is tried again: while the music plays on an output whose sound server went
// away, and by effects and tunes on an output that found none.
constexpr auto kReconnectPeriod = std::chrono::milliseconds(500);

class AudioWorker {
public:
    ~AudioWorker() { close(); }

    void open();
    void hold();
    void close();
    void request(const std::string& path);

    // The music is about to play: the device must be there for it.
    void wake();
    bool suspended();
    void setQuietBeforeSuspend(std::chrono::milliseconds quiet);
    // The worker's clock: the steady clock, or a virtual one that moves only by advanceClock, as
    // the timers' VirtualClock does (Timer.h). Chosen while the output is closed.
    void useVirtualClock(bool on);
    // Moves the virtual clock on, and returns once the worker has acted on the new time (one pass
    // of its loop), at once when it has no thread; false if it took longer than `limit`.
    bool advanceClock(std::chrono::milliseconds by, std::chrono::milliseconds limit);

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
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Request {
        std::uint64_t number;
        std::string path;
    };
    struct SynthJob {
        bool load;
        std::vector<std::string> candidates;
    };
    // Each stream's device: open, and since when nothing has sounded in it.
    struct Stream {
        AudioStream kind;
        bool open;
        TimePoint quietSince;
    };
    // What the worker's thread alone keeps of the devices while it runs.
    struct Devices {
        Stream effects{AudioStream::Effects, false, {}};
        Stream music{AudioStream::Music, false, {}};
        bool lost = false;  // both closed because a device went away under the music
    };

    bool synthIdleLocked() const { return !synthJob_ && synthDone_ == synthAsked_; }
    bool askedLocked() const { return stopping_ || pending_ || wake_ || synthJob_; }
    TimePoint nowLocked() const { return virtualNow_ ? *virtualNow_ : std::chrono::steady_clock::now(); }

    void startLocked();

    // The worker's thread: opens the output, then serves what it is asked for until closed. Each
    // step is called with `lock` held, and lets go of it around the module's calls.
    void run();
    void waitForWork(std::unique_lock<std::mutex>& lock);
    void serveEffect(std::unique_lock<std::mutex>& lock);
    void serveSynthJob(std::unique_lock<std::mutex>& lock);
    void watchDevices(std::unique_lock<std::mutex>& lock);
    // Opens a stream's device if it is closed; false if it cannot be opened.
    bool resume(Stream& s, std::unique_lock<std::mutex>& lock);
    void publishLocked() { suspended_ = !devices_.effects.open && !devices_.music.open; }

    bool held_ = false;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::thread worker_;
    AudioOutputState state_ = AudioOutputState::Closed;
    TimePoint failedAt_;  // when the output last found no device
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
    // The worker's thread alone, while it runs.
    const AudioModule* audio_ = nullptr;
    Devices devices_;
    // The virtual clock, when a test has chosen it; how often it was moved, and the move the
    // worker last saw as it went to rest (resting_).
    std::optional<TimePoint> virtualNow_;
    std::uint64_t clockMoves_ = 0;
    std::uint64_t clockSeen_ = 0;
    bool resting_ = false;
};

// The one worker, closed by its destructor at exit if nobody did before.
AudioWorker& worker();

} // namespace platform::audio
