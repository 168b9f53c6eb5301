#pragma once
// Internal to the program's side of the audio: the effect player's worker, and the state the
// hooks for tests (testing/) reach besides the public calls.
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

    void open()
    {
        std::lock_guard lock(mutex_);
        held_ = false;
        startLocked();
    }

    void hold()
    {
        std::lock_guard lock(mutex_);
        held_ = true;
    }

    void close()
    {
        std::unique_lock lock(mutex_);
        if (!worker_.joinable()) {
            state_ = AudioOutputState::Closed;
            return;
        }
        stopping_ = true;
        std::thread worker = std::move(worker_);
        lock.unlock();
        cv_.notify_all();
        worker.join();
        lock.lock();
        stopping_ = false;
        suspended_ = false;
        wake_ = false;
        pending_.reset();
        synthJob_.reset();
        synthDone_ = synthAsked_;
        synthFont_.clear();
        format_ = {};
        state_ = AudioOutputState::Closed;
        lock.unlock();
        cv_.notify_all();
    }

    void request(const std::string& path)
    {
        {
            std::lock_guard lock(mutex_);
            const std::uint64_t number = ++requests_;
            if (stopping_ || state_ == AudioOutputState::Unavailable)
                return;
            // One not yet started is dropped: it would be cut off at once anyway.
            pending_ = Request{number, path};
            if (!held_)
                startLocked();
        }
        cv_.notify_all();
    }

    // The music is about to play: the device must be there for it.
    void wake()
    {
        {
            std::lock_guard lock(mutex_);
            wake_ = true;
            if (!held_)
                startLocked();
        }
        cv_.notify_all();
    }

    bool suspended()
    {
        std::lock_guard lock(mutex_);
        return suspended_;
    }

    void setQuietBeforeSuspend(std::chrono::milliseconds quiet)
    {
        {
            std::lock_guard lock(mutex_);
            quietBeforeSuspend_ = quiet;
        }
        cv_.notify_all();
    }

    // The synthesizer is loaded and freed on the worker: the GUI thread never waits for it to be
    // freed, and waits to load it only for what the worker has not done yet.
    void loadSynth(std::vector<std::string> candidates)
    {
        {
            std::lock_guard lock(mutex_);
            if (state_ == AudioOutputState::Unavailable || stopping_)
                return;
            if (synthIdleLocked() && !synthFont_.empty() && synthFor_ == candidates)
                return;
            synthJob_ = SynthJob{true, std::move(candidates)};
            ++synthAsked_;
            if (!held_)
                startLocked();
        }
        cv_.notify_all();
    }

    void freeSynth()
    {
        {
            std::lock_guard lock(mutex_);
            if (stopping_ || state_ == AudioOutputState::Unavailable || (synthIdleLocked() && synthFont_.empty()))
                return;
            synthJob_ = SynthJob{false, {}};
            ++synthAsked_;
        }
        cv_.notify_all();
    }

    std::string awaitSynth()
    {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] {
            return synthDone_ == synthAsked_ ||
                   (state_ != AudioOutputState::Opening && state_ != AudioOutputState::Ready);
        });
        return synthDone_ == synthAsked_ ? synthFont_ : std::string();
    }

    std::uint64_t requests()
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    AudioOutputState await(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(mutex_);
        held_ = false;
        startLocked();
        cv_.wait_for(lock, limit, [this] { return state_ != AudioOutputState::Opening; });
        return state_;
    }

    AudioOutputState state()
    {
        std::lock_guard lock(mutex_);
        return state_;
    }

    AudioOutputFormat format()
    {
        std::lock_guard lock(mutex_);
        return format_;
    }

    void setDefaultSound(std::string path)
    {
        std::lock_guard lock(mutex_);
        defaultSound_ = std::move(path);
    }

    void setObserver(std::function<void(const std::string&)> observer)
    {
        std::lock_guard lock(mutex_);
        observer_ = std::move(observer);
    }

    std::function<void(const std::string&)> observer()
    {
        std::lock_guard lock(mutex_);
        return observer_;
    }

    // The music's module once loaded, else null; never loads it.
    const MusicModule* music() { return musicModule_.load(std::memory_order_acquire); }
    // Why the music's module could not be loaded the last time it was tried ("" if it could).
    std::string musicError()
    {
        std::lock_guard lock(musicMutex_);
        return musicError_;
    }

    // The music's module: loaded with the first tune (on the worker; a test may load it on its own
    // thread) and kept. While it cannot be loaded, the next tune tries again.
    const MusicModule* loadMusic(const AudioModule* audio)
    {
        std::lock_guard lock(musicMutex_);
        if (const MusicModule* m = music())
            return m;
        const MusicModuleLoad load = loadMusicModule(musicModuleFile());
        if (!load.table) {
            musicError_ = load.error.empty() ? std::string("the music's module (") + musicModuleFile() +
                                                   ") or a library it needs (FluidSynth) is missing"
                                             : load.error;
            return nullptr;
        }
        musicError_.clear();
        musicLibrary_ = load.library;
        load.table->useDevicesMutex(audio->devicesMutex());
        audio->setMusic(load.table);
        musicModule_.store(load.table, std::memory_order_release);
        return load.table;
    }

    // For tests: the music's module as loaded (null before), and forgotten, so that the next tune
    // loads it again (the library itself stays).
    void* musicLibrary()
    {
        std::lock_guard lock(musicMutex_);
        return musicLibrary_;
    }
    void forgetMusic(const AudioModule* audio)
    {
        std::lock_guard lock(musicMutex_);
        musicModule_.store(nullptr, std::memory_order_release);
        musicLibrary_ = nullptr;
        if (audio)
            audio->setMusic(nullptr);
    }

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

    void startLocked()
    {
        if (state_ != AudioOutputState::Closed)
            return;
        try {
            worker_ = std::thread([this] { run(); });
            state_ = AudioOutputState::Opening;
        } catch (const std::system_error&) {
            state_ = AudioOutputState::Unavailable;
        }
    }

    void run()
    {
        const AudioModule* audio = audioModule();
        AudioOutputFormat format;
        const bool opened = audio && audio->openOutput(&format);
        std::unique_lock lock(mutex_);
        if (!opened) {
            state_ = AudioOutputState::Unavailable;
            pending_.reset();
            synthJob_.reset();
            synthDone_ = synthAsked_;
            lock.unlock();
            cv_.notify_all();
            return;
        }
        format_ = format;
        state_ = AudioOutputState::Ready;
        cv_.notify_all();
        // Each stream's device: open, and since when nothing has sounded in it.
        struct Stream {
            AudioStream kind;
            bool open;
            std::chrono::steady_clock::time_point quietSince;
        };
        Stream effects{AudioStream::Effects, true, std::chrono::steady_clock::now()};
        Stream music{AudioStream::Music, false, {}};
        bool lost = false;  // both closed because a device went away under the music
        const auto asked = [this] { return stopping_ || pending_ || wake_ || synthJob_; };
        // Opens a stream's device if it is closed; false if it cannot be opened.
        const auto resume = [&](Stream& s) {
            if (!s.open) {
                lock.unlock();
                s.open = audio->resumeOutput(s.kind);
                lock.lock();
            }
            s.quietSince = std::chrono::steady_clock::now();
            return s.open;
        };
        const auto publish = [&] { suspended_ = !effects.open && !music.open; };
        for (;;) {
            // With both devices closed the thread sleeps until asked for; else it looks now and
            // then for quiet, for a lost device, or (lost) for a server come back.
            if (lost)
                cv_.wait_for(lock, kReconnectPeriod, asked);
            else if (!effects.open && !music.open)
                cv_.wait(lock, asked);
            else
                cv_.wait_for(lock, kQuietPoll, asked);
            if (stopping_)
                break;
            if (wake_) {
                wake_ = false;
                lost = !resume(music) && lost;
            }
            if (pending_) {
                const Request request = std::move(*pending_);
                pending_.reset();
                const std::string fallback = defaultSound_;
                if (resume(effects)) {
                    // Connected again for the effect: the music waiting for a server goes on too.
                    lost = lost && !resume(music);
                    lock.unlock();
                    audio->playEffect(request.number, request.path, fallback);
                    lock.lock();
                    effects.quietSince = std::chrono::steady_clock::now();
                }
                publish();
                continue;
            }
            if (synthJob_) {
                // After the effect: the click that opens the music dialog is heard at once.
                const SynthJob job = std::move(*synthJob_);
                synthJob_.reset();
                const std::uint64_t number = synthAsked_;
                lock.unlock();
                std::string font;
                if (!job.load) {
                    if (const MusicModule* m = this->music())
                        m->unloadSynth();
                } else if (const MusicModule* m = loadMusic(audio)) {
                    font = m->loadSynth(job.candidates.empty() ? soundFontsWith(m->defaultSoundFont()) : job.candidates,
                                        format.sampleRate);
                }
                lock.lock();
                if (synthAsked_ == number) {
                    synthFont_ = std::move(font);
                    synthFor_ = job.candidates;
                    synthDone_ = number;
                }
                cv_.notify_all();
                continue;
            }
            lock.unlock();
            const MusicModule* tune = this->music();
            const bool playing = tune && tune->playing();
            lock.lock();
            if (lost) {
                // The music waits where it was for a server to come back; once stopped, it needs none.
                lost = playing && !resume(music);
                publish();
                continue;
            }
            lock.unlock();
            const bool gone = audio->outputLost();
            if (gone) {
                audio->suspendOutput(AudioStream::Effects);
                audio->suspendOutput(AudioStream::Music);
            }
            lock.lock();
            if (gone) {
                effects.open = music.open = false;
                lost = playing;
                publish();
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            for (Stream* s : {&effects, &music}) {
                if (!s->open) continue;
                lock.unlock();
                const bool busy = audio->outputBusy(s->kind);
                lock.lock();
                if (busy)
                    s->quietSince = now;
                else if (now - s->quietSince >= quietBeforeSuspend_ && !asked()) {
                    // Asked for meanwhile: the next pass sees it and resumes.
                    lock.unlock();
                    audio->suspendOutput(s->kind);
                    lock.lock();
                    s->open = false;
                }
            }
            publish();
        }
        lock.unlock();
        audio->closeOutput();
    }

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
