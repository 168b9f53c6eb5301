// The audio worker's code: the calls of the GUI thread, and the loop of its own thread.
#include "platform/audio/AudioWorker.h"

#include "platform/audio/SoundFonts.h"

#include <stdexcept>
#include <system_error>

namespace platform::audio {

// Returns before any device is open: it ends a hold() and starts the thread, which calls
// openOutput() by itself. The outcome shows later in state(), or through await().
void AudioWorker::open()
{
    std::lock_guard lock(mutex_);
    held_ = false;
    startLocked();
}

void AudioWorker::hold()
{
    std::lock_guard lock(mutex_);
    held_ = true;
}

// Stops the thread and puts the worker back to Closed, so that a later open() starts afresh.
// Settings such as the default sound, the observer and the quiet period stay as they are.
void AudioWorker::close()
{
    std::unique_lock lock(mutex_);
    if (!worker_.joinable()) {
        state_ = AudioOutputState::Closed;
        return;
    }
    stopping_ = true;
    // The handle is moved out so that the join can run without mutex_. The worker needs that mutex
    // to see stopping_ and leave its loop, so joining with it held would hang.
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
    // The counters are levelled, not set to zero: a job dropped here counts as done, and
    // awaitSynth() then returns the cleared font.
    synthDone_ = synthAsked_;
    synthFont_.clear();
    format_ = {};
    state_ = AudioOutputState::Closed;
    lock.unlock();
    cv_.notify_all();
}

void AudioWorker::request(const std::string& path)
{
    {
        std::lock_guard lock(mutex_);
        // Counted before the early returns, so requests() includes the effects that are dropped.
        const std::uint64_t number = ++requests_;
        if (stopping_)
            return;
        // Comes before the check of Unavailable, because startLocked() may turn a failed output
        // into one that is opening again; the request that brings this about is then kept and
        // played. Under hold() the request stays in pending_ until something starts the thread.
        if (!held_)
            startLocked();
        if (state_ == AudioOutputState::Unavailable)
            return;
        // One not yet started is dropped: it would be cut off at once anyway.
        pending_ = Request{number, path};
    }
    cv_.notify_all();
}

void AudioWorker::wake()
{
    {
        std::lock_guard lock(mutex_);
        // A flag, not a count: several calls before the worker's next pass make one resume of the
        // music's device.
        wake_ = true;
        if (!held_)
            startLocked();
    }
    cv_.notify_all();
}

bool AudioWorker::suspended()
{
    std::lock_guard lock(mutex_);
    return suspended_;
}

void AudioWorker::setQuietBeforeSuspend(std::chrono::milliseconds quiet)
{
    {
        std::lock_guard lock(mutex_);
        quietBeforeSuspend_ = quiet;
    }
    cv_.notify_all();
}

void AudioWorker::loadSynth(std::vector<std::string> candidates)
{
    {
        std::lock_guard lock(mutex_);
        if (state_ == AudioOutputState::Unavailable || stopping_)
            return;
        // Nothing to do if this very list has already given a font. The worker must be idle for
        // that: a job still waiting or running may be about to free the font. After a failed load
        // synthFont_ is empty, so the same list is tried again.
        if (synthIdleLocked() && !synthFont_.empty() && synthFor_ == candidates)
            return;
        synthJob_ = SynthJob{true, std::move(candidates)};
        // Replaces a job not yet begun, and makes the result of one already running out of date:
        // serveSynthJob() compares this number before it records anything.
        ++synthAsked_;
        if (!held_)
            startLocked();
    }
    cv_.notify_all();
}

void AudioWorker::freeSynth()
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

std::string AudioWorker::awaitSynth()
{
    std::unique_lock lock(mutex_);
    // Waits without a time limit, so the second condition matters: with no thread opening or
    // running, nobody would finish the job. With 3 asked and 2 done it waits while Ready, but
    // returns "" once Closed or Unavailable.
    cv_.wait(lock, [this] {
        return synthDone_ == synthAsked_ ||
               (state_ != AudioOutputState::Opening && state_ != AudioOutputState::Ready);
    });
    return synthDone_ == synthAsked_ ? synthFont_ : std::string();
}

std::uint64_t AudioWorker::requests()
{
    std::lock_guard lock(mutex_);
    return requests_;
}

AudioOutputState AudioWorker::await(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    held_ = false;
    startLocked();
    // If the limit passes first, the caller gets Opening and the thread carries on.
    cv_.wait_for(lock, limit, [this] { return state_ != AudioOutputState::Opening; });
    return state_;
}

AudioOutputState AudioWorker::state()
{
    std::lock_guard lock(mutex_);
    return state_;
}

AudioOutputFormat AudioWorker::format()
{
    std::lock_guard lock(mutex_);
    return format_;
}

void AudioWorker::setDefaultSound(std::string path)
{
    std::lock_guard lock(mutex_);
    defaultSound_ = std::move(path);
}

void AudioWorker::setObserver(std::function<void(const std::string&)> observer)
{
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

std::function<void(const std::string&)> AudioWorker::observer()
{
    std::lock_guard lock(mutex_);
    return observer_;
}

std::string AudioWorker::musicError()
{
    std::lock_guard lock(musicMutex_);
    return musicError_;
}

const MusicModule* AudioWorker::loadMusic(const AudioModule* audio)
{
    std::lock_guard lock(musicMutex_);
    // Looked at again under musicMutex_, so two threads asking at once cannot both load the
    // module.
    if (const MusicModule* m = music())
        return m;
    const MusicModuleLoad load = loadChosenMusicModule();
    if (!load.table) {
        musicError_ = load.error.empty() ? "the music's module (" + musicModuleFile() +
                                               ") or a library it needs (FluidSynth) is missing"
                                         : load.error;
        return nullptr;
    }
    musicError_.clear();
    musicLibrary_ = load.library;
    load.table->useDevicesMutex(audio->devicesMutex());
    audio->setMusic(load.table);
    // Published last: music() reads the pointer without a lock, and the release store makes sure
    // that whoever sees it also sees the module with its mutex set and attached to the audio.
    musicModule_.store(load.table, std::memory_order_release);
    return load.table;
}

void* AudioWorker::musicLibrary()
{
    std::lock_guard lock(musicMutex_);
    return musicLibrary_;
}

void AudioWorker::forgetMusic(const AudioModule* audio)
{
    std::lock_guard lock(musicMutex_);
    musicModule_.store(nullptr, std::memory_order_release);
    musicLibrary_ = nullptr;
    if (audio)
        audio->setMusic(nullptr);
}

// Starts the thread on a closed output, or on one that found no device once kReconnectPeriod has
// passed since: a sound server not up at the start (the program started at login, say) may be
// up by the next effect or tune, as one that went away may be back.
void AudioWorker::startLocked()
{
    if (stopping_)
        return;
    if (state_ == AudioOutputState::Unavailable) {
        // With a failure at 10.0 s, a call at 10.4 s changes nothing and one at 10.5 s tries
        // again.
        if (nowLocked() - failedAt_ < kReconnectPeriod)
            return;
        // Joining with mutex_ held cannot hang here: run() sets Unavailable as its last work under
        // the mutex and does not take it again. The join is needed, as assigning to a std::thread
        // still joinable ends the program.
        if (worker_.joinable())
            worker_.join();  // it has ended, having found no device
        state_ = AudioOutputState::Closed;
    }
    if (state_ != AudioOutputState::Closed)
        return;
    try {
        worker_ = std::thread([this] { run(); });
        // Set after the thread exists, yet it cannot overwrite Ready: run() needs mutex_ to change
        // the state, and the caller holds it.
        state_ = AudioOutputState::Opening;
    } catch (const std::system_error&) {
        state_ = AudioOutputState::Unavailable;
        failedAt_ = nowLocked();
    }
}

void AudioWorker::run()
{
    audio_ = audioModule();
    AudioOutputFormat format;
    // Called without mutex_, so the other threads' calls do not wait while the device opens.
    const bool opened = audio_ && audio_->openOutput(&format);
    std::unique_lock lock(mutex_);
    if (!opened) {
        state_ = AudioOutputState::Unavailable;
        failedAt_ = nowLocked();
        // What was asked for is dropped, so that a later successful start does not play an old
        // effect.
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
    devices_ = {};
    devices_.effects.open = true;
    devices_.effects.quietSince = nowLocked();
    for (;;) {
        waitForWork(lock);
        if (stopping_)
            break;
        if (wake_) {
            wake_ = false;
            // resume() stands first so that it runs even when nothing was lost. A failure leaves
            // lost as it was; a success clears it.
            devices_.lost = !resume(devices_.music, lock) && devices_.lost;
        }
        // One job a pass. What is left over keeps askedLocked() true, so the next waitForWork()
        // returns at once.
        if (pending_)
            serveEffect(lock);
        else if (synthJob_)
            serveSynthJob(lock);  // after the effect: the click that opens the music dialog is heard at once
        else
            watchDevices(lock);
    }
    lock.unlock();
    audio_->closeOutput();
}

// With both devices closed the thread sleeps until asked for; else it looks now and then for
// quiet, for a lost device, or (lost) for a server come back.
void AudioWorker::waitForWork(std::unique_lock<std::mutex>& lock)
{
    std::optional<std::chrono::milliseconds> period;
    if (devices_.lost)
        period = kReconnectPeriod;
    else if (devices_.effects.open || devices_.music.open)
        period = kQuietPoll;
    const TimePoint until = period ? nowLocked() + *period : TimePoint::max();
    // The loop checks again after each wake-up, since cv_ is shared with the waiting callers and
    // may also wake for no reason.
    while (!askedLocked() && !(period && nowLocked() >= until)) {
        resting_ = true;
        // Noted before each sleep, even when the new time has not reached `until`, so
        // advanceClock() gets its answer for small steps too.
        clockSeen_ = clockMoves_;
        if (virtualNow_) {
            cv_.notify_all();  // advanceClock waits for this
            cv_.wait(lock);
        } else if (period) {
            cv_.wait_until(lock, until);
        } else {
            cv_.wait(lock);
        }
    }
    resting_ = false;
}

void AudioWorker::serveEffect(std::unique_lock<std::mutex>& lock)
{
    // Taken out before the mutex is let go, so a request arriving during playEffect() fills
    // pending_ anew and is served on the next pass.
    const Request request = std::move(*pending_);
    pending_.reset();
    const std::string fallback = defaultSound_;
    if (resume(devices_.effects, lock)) {
        // Connected again for the effect: the music waiting for a server goes on too.
        devices_.lost = devices_.lost && !resume(devices_.music, lock);
        lock.unlock();
        audio_->playEffect(request.number, request.path, fallback);
        lock.lock();
        devices_.effects.quietSince = nowLocked();
    }
    publishLocked();
}

void AudioWorker::serveSynthJob(std::unique_lock<std::mutex>& lock)
{
    const SynthJob job = std::move(*synthJob_);
    synthJob_.reset();
    // The job taken is the latest asked for, so synthAsked_ is its number. If freeSynth() raises
    // it from 4 to 5 while job 4 loads, the result of 4 is not recorded, waiters go on waiting,
    // and the next pass does 5.
    const std::uint64_t number = synthAsked_;
    const int rate = format_.sampleRate;
    lock.unlock();
    std::string font;
    if (!job.load) {
        if (const MusicModule* m = this->music())
            m->unloadSynth();
    } else if (const MusicModule* m = loadMusic(audio_)) {
        font = m->loadSynth(job.candidates.empty() ? soundFontsWith(m->defaultSoundFont()) : job.candidates, rate);
    }
    lock.lock();
    if (synthAsked_ == number) {
        synthFont_ = std::move(font);
        synthFor_ = job.candidates;
        synthDone_ = number;
    }
    cv_.notify_all();
}

// Nothing asked for: a device lost, a server come back, or a device quiet long enough to close.
void AudioWorker::watchDevices(std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    const MusicModule* tune = this->music();
    const bool playing = tune && tune->playing();
    lock.lock();
    if (devices_.lost) {
        // The music waits where it was for a server to come back; once stopped, it needs none.
        devices_.lost = playing && !resume(devices_.music, lock);
        publishLocked();
        return;
    }
    lock.unlock();
    const bool gone = audio_->outputLost();
    if (gone) {
        audio_->suspendOutput(AudioStream::Effects);
        audio_->suspendOutput(AudioStream::Music);
    }
    lock.lock();
    if (gone) {
        devices_.effects.open = devices_.music.open = false;
        // Only a tune that was playing makes the worker keep trying to reconnect; otherwise both
        // devices stay closed until the next sound asks for one.
        devices_.lost = playing;
        publishLocked();
        return;
    }
    const TimePoint now = nowLocked();
    // With the default of 2000 ms, a device last busy at 10.0 s stays open at 11.9 s and is closed
    // at 12.0 s.
    for (Stream* s : {&devices_.effects, &devices_.music}) {
        if (!s->open) continue;
        lock.unlock();
        const bool busy = audio_->outputBusy(s->kind);
        lock.lock();
        if (busy)
            s->quietSince = now;
        else if (now - s->quietSince >= quietBeforeSuspend_ && !askedLocked()) {
            // Asked for meanwhile: the next pass sees it and resumes.
            lock.unlock();
            audio_->suspendOutput(s->kind);
            lock.lock();
            s->open = false;
        }
    }
    publishLocked();
}

bool AudioWorker::resume(Stream& s, std::unique_lock<std::mutex>& lock)
{
    if (!s.open) {
        lock.unlock();
        s.open = audio_->resumeOutput(s.kind);
        lock.lock();
    }
    // Renewed for a device already open too, so the sound about to start has the whole quiet
    // period before the device may be closed.
    s.quietSince = nowLocked();
    return s.open;
}

void AudioWorker::useVirtualClock(bool on)
{
    std::lock_guard lock(mutex_);
    // A thread that ended without a device still counts as joinable, so close() is needed first in
    // that case as well.
    if (worker_.joinable())
        throw std::logic_error("the audio worker's clock is chosen while the output is closed");
    virtualNow_ = on ? std::optional(TimePoint{}) : std::nullopt;
    // A failure time from one clock means nothing on the other.
    failedAt_ = {};
}

bool AudioWorker::advanceClock(std::chrono::milliseconds by, std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    if (!virtualNow_)
        throw std::logic_error("the audio worker's clock is not virtual");
    *virtualNow_ += by;
    const std::uint64_t move = ++clockMoves_;
    cv_.notify_all();
    // resting_ alone could date from before the move; the matching number proves that the worker
    // went to rest after seeing it.
    return cv_.wait_for(lock, limit, [&] {
        const bool running = state_ == AudioOutputState::Opening || state_ == AudioOutputState::Ready;
        return !running || stopping_ || (resting_ && clockSeen_ == move);
    });
}

} // namespace platform::audio
