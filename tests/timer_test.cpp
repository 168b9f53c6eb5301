/*
 * Pins down when TTimer ticks, using a virtual clock that the fixture installs before a test
 * builds its timers and removes afterwards. Each test advances the clock by hand and compares the
 * ticks, or the reports they cause, with exact expectations, so no real waiting is involved.
 */
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { setClock(&clock); }
    void TearDown() override { setClock(nullptr); }
    // Records tick times (ms) of a timer.
    void record(TTimer& t, std::vector<double>& into)
    {
        // During a tick the clock reads the due time, not the end of the advance, so exact times
        // can be compared. The vector is held by reference and must outlive the ticking.
        t.OnTimer = [this, &into](TObject*) { into.push_back(clock.nowMs()); };
    }
    VirtualClock clock;
};

} // namespace

TEST_F(TimerTest, EnablingAnEnabledTimerKeepsItsRunningInterval)
{
    TTimer t("t", 200, true);
    std::vector<double> ticks;
    record(t, ticks);
    clock.advance(150);
    t.setEnabled(true);
    clock.advance(100);
    // The advances end at 250 ms. Had the second enabling restarted the interval, the tick would
    // be due at 350 and the list empty.
    EXPECT_EQ(ticks, std::vector<double>{200});
}

TEST_F(TimerTest, EnablingADisabledTimerStartsAFreshInterval)
{
    TTimer t("t", 200, true);
    std::vector<double> ticks;
    record(t, ticks);
    clock.advance(150);
    t.setEnabled(false);
    t.setEnabled(true);
    clock.advance(400);
    // Restarted at 150, the timer is due at 350 and 550; the advance ends at 550 exactly, and a
    // tick due then still counts.
    EXPECT_EQ(ticks, (std::vector<double>{350, 550}));
}

TEST_F(TimerTest, ShortIntervalsRunAtTheSystemTick)
{
    TTimer t("t", 1, true);
    int ticks = 0;
    t.OnTimer = [&](TObject*) { ++ticks; };
    clock.advance(1000);
    // 64 ticks in 1000 ms is one per 15.625 ms on average, although the timer asks for 1 ms.
    EXPECT_EQ(ticks, 64);
}

TEST_F(TimerTest, AHandlerThatDisablesItsTimerGetsOneTick)
{
    TTimer t("t", 1, false);
    int ticks = 0;
    t.OnTimer = [&](TObject* s) {
        ++ticks;
        static_cast<TTimer*>(s)->setEnabled(false);
    };
    t.setEnabled(true);
    t.setEnabled(true);  // asking twice before the tick gives one run
    clock.advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, TicksComeInDueOrderAndAHandOverStartsAFreshInterval)
{
    TTimer a("a", 200, false), b("b", 200, false);
    std::vector<std::string> log;
    a.OnTimer = [&](TObject*) {
        log.push_back("a@" + std::to_string(int(clock.nowMs())));
        b.setEnabled(true);
        a.setEnabled(false);
    };
    b.OnTimer = [&](TObject*) {
        log.push_back("b@" + std::to_string(int(clock.nowMs())));
        a.setEnabled(true);
        b.setEnabled(false);
    };
    a.setEnabled(true);
    clock.advance(800);
    // Each handler starts the other timer and stops its own, so the next tick comes a full 200 ms
    // later and the two alternate.
    EXPECT_EQ(log, (std::vector<std::string>{"a@200", "b@400", "a@600", "b@800"}));
}

TEST_F(TimerTest, AFailingHandlerIsReportedAndTheTimerGoesOn)
{
    TApplication app;
    std::vector<std::string> reports;
    setErrorReportHook([&](const std::string&, const std::string& text) { reports.push_back(text); });
    TTimer t("t", 100, true);
    t.OnTimer = [](TObject*) { throw EFOpenError("figuras/025.jpg"); };
    clock.advance(300);
    // The hook refers to the local list of reports, so it is removed before the list goes.
    setErrorReportHook(nullptr);
    // Ticks at 100, 200 and 300 ms each throw: three reports show that an exception does not stop
    // the timer.
    EXPECT_EQ(reports, std::vector<std::string>(3, "Cannot open file figuras/025.jpg."));
}
