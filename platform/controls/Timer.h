#pragma once
#include "platform/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace platform {

class TTimer;

// Something a sleeping timer's handler reads (a text, a caption); when it changes, the
// timers that watch it wake.
class TWatched {
public:
    TWatched() = default;
    TWatched(const TWatched&) = delete;
    TWatched& operator=(const TWatched&) = delete;
    ~TWatched();

protected:
    void changed();

private:
    friend class TTimer;
    std::vector<TTimer*> watchers_;
};

// A message timer: ticks on the GUI thread, between handlers, every Interval ms while Enabled.
class TTimer : public TObject {
public:
    explicit TTimer(std::string name, unsigned interval = 1000, bool enabled = true);
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    unsigned Interval() const { return interval_; }

    bool Enabled() const { return enabled_; }
    // Enabling an enabled timer keeps its running interval; enabling a disabled one starts a fresh one.
    void setEnabled(bool on);

    TNotifyEvent OnTimer;

    // A handler that polls may have nothing to do for long stretches. While `idle` holds after
    // a tick, the timer sleeps and costs no wake-up; when one of `reads` changes, it wakes, and
    // its next tick comes on its own grid, as if it had ticked all along. It stays Enabled and
    // keeps its interval rules.
    void sleepWhile(std::function<bool()> idle, std::initializer_list<TWatched*> reads);
    bool sleeping() const { return sleeping_; }

    // Platform side.
    std::int64_t dueMicros() const { return due_; }
    std::int64_t periodMicros() const;
    void tick();

private:
    friend class TimerQueue;
    friend class TWatched;
    void schedule();
    void wake();
    unsigned interval_;
    bool enabled_ = false;
    bool sleeping_ = false;
    std::function<bool()> idle_;
    std::vector<TWatched*> reads_;
    std::int64_t due_ = 0;
    std::uint64_t order_ = 0;
};

// The timers' source of time. The real one follows the steady clock and wakes the event loop;
// tests install a virtual one and move time themselves.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMicros() const = 0;
    // The earliest due time changed; arrange for fireDueTimers() then. -1: nothing is due.
    virtual void wakeAt(std::int64_t micros) = 0;
};

class VirtualClock : public Clock {
public:
    std::int64_t nowMicros() const override { return now_; }
    void wakeAt(std::int64_t) override {}
    // Moves time forward, delivering every tick that falls due on the way, in order.
    void advance(double ms);
    double nowMs() const { return double(now_) / 1000.0; }

private:
    std::int64_t now_ = 0;
};

// Installs the clock the timers run on (null: the real clock). Only while no timer is enabled.
void setClock(Clock* clock);
Clock& clock();

// Delivers the ticks due now. Called by the clock.
void fireDueTimers();

// How many timers are enabled now; a long run shows whether they pile up.
std::size_t enabledTimerCount();

// Shortest real period: the desktop's 64 Hz system tick.
inline constexpr std::int64_t TimerResolutionMicros = 15625;

} // namespace platform
