#pragma once
#include "platform/Object.h"

#include <cstddef>
#include <cstdint>

namespace platform {

// A message timer: ticks on the GUI thread, between handlers, every Interval ms while Enabled.
class TTimer : public TObject {
public:
    explicit TTimer(std::string name, unsigned interval = 1000, bool enabled = true);
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    unsigned Interval() const { return interval_; }
    void setInterval(unsigned ms);

    bool Enabled() const { return enabled_; }
    // Enabling an enabled timer keeps its running interval; enabling a disabled one starts a fresh one.
    void setEnabled(bool on);

    TNotifyEvent OnTimer;

    // Platform side.
    std::int64_t dueMicros() const { return due_; }
    std::int64_t periodMicros() const;
    void tick();

private:
    friend class TimerQueue;
    void schedule();
    unsigned interval_;
    bool enabled_ = false;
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
