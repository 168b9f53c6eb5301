#include "platform/controls/Timer.h"

#include "platform/controls/Guard.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

class RealClock final : public Clock {
public:
    RealClock() { started_.start(); }
    std::int64_t nowMicros() const override { return started_.nsecsElapsed() / 1000; }
    void wakeAt(std::int64_t micros) override
    {
        if (!timer_) {
            timer_ = new QTimer;
            timer_->setSingleShot(true);
            timer_->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer_, &QTimer::timeout, [] { fireDueTimers(); });
        }
        if (micros < 0) {
            timer_->stop();
            return;
        }
        // Like the desktop's message timers, ticks come on the 64 Hz system tick, so timers
        // that fall due close together share one wake-up.
        const std::int64_t tick = (micros + TimerResolutionMicros - 1) / TimerResolutionMicros * TimerResolutionMicros;
        const std::int64_t waitUs = std::max<std::int64_t>(0, tick - nowMicros());
        timer_->start(int((waitUs + 999) / 1000));
    }

private:
    QElapsedTimer started_;
    QTimer* timer_ = nullptr;
};

Clock* currentClock = nullptr;
std::vector<TTimer*> active;  // enabled timers
std::uint64_t nextOrder = 0;

// The earliest due time of the timers awake; -1 when none is.
std::int64_t earliestWake()
{
    std::int64_t earliest = -1;
    for (TTimer* t : active)
        if (!t->sleeping() && (earliest < 0 || t->dueMicros() < earliest)) earliest = t->dueMicros();
    return earliest;
}

void rearm()
{
    clock().wakeAt(earliestWake());
}

} // namespace

class TimerQueue {
public:
    static void add(TTimer* t)
    {
        t->order_ = nextOrder++;
        active.push_back(t);
    }
    static void remove(TTimer* t) { active.erase(std::remove(active.begin(), active.end(), t), active.end()); }
    // The enabled timer due first, ties in the order they were enabled.
    static TTimer* earliestDue(std::int64_t now)
    {
        TTimer* best = nullptr;
        for (TTimer* t : active)
            if (!t->sleeping_ && t->due_ <= now &&
                (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_)))
                best = t;
        return best;
    }
};

Clock& clock()
{
    static RealClock real;
    return currentClock ? *currentClock : real;
}

void setClock(Clock* c)
{
    currentClock = c;
    rearm();
}

void fireDueTimers()
{
    // Ticks may run a nested loop (an error box) that comes back here; each timer is rescheduled
    // before its handler runs, so a nested pass only sees what is due by then.
    const std::int64_t now = clock().nowMicros();
    while (TTimer* t = TimerQueue::earliestDue(now)) t->tick();
    rearm();
}

std::size_t enabledTimerCount()
{
    return active.size();
}

void VirtualClock::advance(double ms)
{
    const std::int64_t target = now_ + std::int64_t(ms * 1000.0 + 0.5);
    for (;;) {
        const std::int64_t next = earliestWake();
        if (next < 0 || next > target) break;
        now_ = std::max(now_, next);
        fireDueTimers();
    }
    now_ = target;
}

TTimer::TTimer(std::string name, unsigned interval, bool enabled) : interval_(interval)
{
    Name = std::move(name);
    setEnabled(enabled);
}

TTimer::~TTimer()
{
    TimerQueue::remove(this);
    for (TWatched* w : reads_) std::erase(w->watchers_, this);
}

TWatched::~TWatched()
{
    for (TTimer* t : watchers_) std::erase(t->reads_, this);
}

void TWatched::changed()
{
    for (TTimer* t : watchers_) t->wake();
}

void TTimer::sleepWhile(std::function<bool()> idle, std::initializer_list<TWatched*> reads)
{
    idle_ = std::move(idle);
    for (TWatched* w : reads) {
        reads_.push_back(w);
        w->watchers_.push_back(this);
    }
}

void TTimer::wake()
{
    if (!sleeping_) return;
    sleeping_ = false;
    // The first tick of its own grid that has not passed.
    const std::int64_t now = clock().nowMicros();
    const std::int64_t period = periodMicros();
    if (due_ < now) due_ += (now - due_ + period - 1) / period * period;
    rearm();
}

std::int64_t TTimer::periodMicros() const
{
    return std::max<std::int64_t>(std::int64_t(interval_) * 1000, TimerResolutionMicros);
}

void TTimer::schedule()
{
    due_ = clock().nowMicros() + periodMicros();
}

void TTimer::setEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    sleeping_ = false;
    if (on) {
        schedule();
        TimerQueue::add(this);
    } else {
        TimerQueue::remove(this);
    }
    rearm();
}

void TTimer::tick()
{
    // Keep to the period on average; a tick that fell behind is not repeated.
    const std::int64_t now = clock().nowMicros();
    due_ += periodMicros();
    if (due_ <= now) due_ = now + periodMicros();
    // The handler may run a nested loop (an error box) under which the timers go on.
    rearm();
    if (OnTimer) runGuarded([this] { OnTimer(this); });
    if (enabled_ && idle_ && idle_()) {
        sleeping_ = true;
        rearm();
    }
}

} // namespace platform
