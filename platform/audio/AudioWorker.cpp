// The audio worker's code: the calls of the GUI thread, and the loop of its own thread.
#include "platform/audio/AudioWorker.h"

namespace platform::audio {

void Player::open()
{
    std::lock_guard lock(mutex_);
    held_ = false;
    startLocked();
}

void Player::hold()
{
    std::lock_guard lock(mutex_);
    held_ = true;
}

void Player::close()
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

void Player::request(const std::string& path)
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

void Player::wake()
{
    {
        std::lock_guard lock(mutex_);
        wake_ = true;
        if (!held_)
            startLocked();
    }
    cv_.notify_all();
}

bool Player::suspended()
{
    std::lock_guard lock(mutex_);
    return suspended_;
}

void Player::setQuietBeforeSuspend(std::chrono::milliseconds quiet)
{
    {
        std::lock_guard lock(mutex_);
        quietBeforeSuspend_ = quiet;
    }
    cv_.notify_all();
}

void Player::loadSynth(std::vector<std::string> candidates)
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

void Player::freeSynth()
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

std::string Player::awaitSynth()
{
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] {
        return synthDone_ == synthAsked_ ||
               (state_ != AudioOutputState::Opening && state_ != AudioOutputState::Ready);
    });
    return synthDone_ == synthAsked_ ? synthFont_ : std::string();
}

std::uint64_t Player::requests()
{
    std::lock_guard lock(mutex_);
    return requests_;
}

AudioOutputState Player::await(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    held_ = false;
    startLocked();
    cv_.wait_for(lock, limit, [this] { return state_ != AudioOutputState::Opening; });
    return state_;
}

AudioOutputState Player::state()
{
    std::lock_guard lock(mutex_);
    return state_;
}

AudioOutputFormat Player::format()
{
    std::lock_guard lock(mutex_);
    return format_;
}

void Player::setDefaultSound(std::string path)
{
    std::lock_guard lock(mutex_);
    defaultSound_ = std::move(path);
}

void Player::setObserver(std::function<void(const std::string&)> observer)
{
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

std::function<void(const std::string&)> Player::observer()
{
    std::lock_guard lock(mutex_);
    return observer_;
}

std::string Player::musicError()
{
    std::lock_guard lock(musicMutex_);
    return musicError_;
}

const MusicModule* Player::loadMusic(const AudioModule* audio)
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

void* Player::musicLibrary()
{
    std::lock_guard lock(musicMutex_);
    return musicLibrary_;
}

void Player::forgetMusic(const AudioModule* audio)
{
    std::lock_guard lock(musicMutex_);
    musicModule_.store(nullptr, std::memory_order_release);
    musicLibrary_ = nullptr;
    if (audio)
        audio->setMusic(nullptr);
}

void Player::startLocked()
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

void Player::run()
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

} // namespace platform::audio
