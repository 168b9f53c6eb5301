/*
 * Runs TTimer against a VirtualClock, so the tests compare exact tick times and wait for no real
 * time. The fixture installs its clock before each test body and removes it afterwards; within a
 * test, clock.advance moves time on and the handlers log the time or count their calls. The first
 * tests fix when an interval starts afresh, how short intervals are stretched and what happens
 * when a handler switches timers or throws. The later ones cover sleeping: a timer given a
 * condition through sleepWhile stops ticking while it holds and wakes when a Watched value reports
 * a change.
 */
#include "platform/controls/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/controls/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

class TimerTest : public ::testing::Test {
protected:
    // The timers are locals of the test bodies, so they are built after this call and gone before
    // TearDown takes the clock out again.
    void SetUp() override { setClock(&clock); }
    void TearDown() override { setClock(nullptr); }
    // Records tick times (ms) of a timer.
    void record(TTimer& t, std::vector<double>& into)
    {
        // The handler keeps a reference to `into`, so the vector must still exist whenever the
        // clock is advanced.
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
    // 150 of the 200 ms have passed. A restart here would move the tick to 350, past the 250 ms
    // that the test reaches, and the list would stay empty.
    t.setEnabled(true);
    clock.advance(100);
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
    // Started again at 150, so due at 150 + 200 = 350 and then 550. The clock stops at 550
    // exactly: a tick due at the very end of an advance still runs.
    EXPECT_EQ(ticks, (std::vector<double>{350, 550}));
}

TEST_F(TimerTest, ShortIntervalsRunAtTheSystemTick)
{
    TTimer t("t", 1, true);
    int ticks = 0;
    t.OnTimer = [&](TObject*) { ++ticks; };
    clock.advance(1000);
    // 1 ms is stretched to a tick of 15.625 ms, and 1000 / 15.625 = 64.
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
    // Long enough for six ticks of 15.625 ms if disabling from inside the handler did not hold.
    clock.advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, TicksComeInDueOrderAndAHandOverStartsAFreshInterval)
{
    TTimer a("a", 200, false), b("b", 200, false);
    std::vector<std::string> log;
    a.OnTimer = [&](TObject*) {
        log.push_back("a@" + std::to_string(int(clock.nowMs())));
        // Enabled from inside a's handler at 200, b counts its own 200 ms from that moment and
        // comes due at 400.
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
    EXPECT_EQ(log, (std::vector<std::string>{"a@200", "b@400", "a@600", "b@800"}));
}

TEST_F(TimerTest, AFailingHandlerIsReportedAndTheTimerGoesOn)
{
    TApplication app;
    std::vector<std::string> reports;
    setErrorReportHook([&](const std::string&, const std::string& text) { reports.push_back(text); });
    TTimer t("t", 100, true);
    // The exception must stay inside the tick: if it left clock.advance, the test would end at 100
    // ms, without the ticks at 200 and 300.
    t.OnTimer = [](TObject*) { throw EFOpenError("figuras/025.jpg"); };
    clock.advance(300);
    // The hook refers to the local `reports`, so it is taken out before that goes away.
    setErrorReportHook(nullptr);
    EXPECT_EQ(reports, std::vector<std::string>(3, "Cannot open file figuras/025.jpg."));
}

namespace {

// A value a sleeping timer reads.
class Watched : public TWatched {
public:
    void set(int v)
    {
        value = v;
        // Called after the value is stored, so that whoever reacts to the change reads the new
        // one.
        changed();
    }
    int value = 0;
};

} // namespace

TEST_F(TimerTest, ASleepingTimerWakesOnAChangeAndTicksOnItsOwnGrid)
{
    // Mirrors `source` into `copy`, as the label follows its hidden text box.
    Watched source;
    int copy = 0;
    TTimer t("t", 1, true);
    std::vector<double> ticks;
    t.OnTimer = [&](TObject*) {
        ticks.push_back(clock.nowMs());
        copy = source.value;
    };
    // The condition holds from the start (0 == 0), yet the first tick still comes at 15.625.
    t.sleepWhile([&] { return copy == source.value; }, {&source});

    clock.advance(1000);
    EXPECT_EQ(ticks, std::vector<double>{15.625}) << "one tick, then nothing to do";
    EXPECT_TRUE(t.sleeping());
    EXPECT_TRUE(t.Enabled());

    // A change at 1003 ms: the next point of the grid it started on is 65 x 15.625 ms.
    clock.advance(3);
    source.set(7);
    clock.advance(100);
    // An interval counted afresh from the change would have ticked at 1018.625 instead.
    EXPECT_EQ(ticks, (std::vector<double>{15.625, 1015.625}));
    EXPECT_EQ(copy, 7);
    EXPECT_TRUE(t.sleeping());
}

TEST_F(TimerTest, ASleepingTimerKeepsItsRules)
{
    Watched source;
    TTimer t("t", 1, true);
    int ticks = 0;
    bool idle = true;
    t.OnTimer = [&](TObject*) { ++ticks; };
    t.sleepWhile([&] { return idle; }, {&source});
    clock.advance(20);
    ASSERT_TRUE(t.sleeping());

    // Enabling it again changes nothing; disabling and enabling starts it afresh, awake.
    t.setEnabled(true);
    EXPECT_TRUE(t.sleeping());
    t.setEnabled(false);
    t.setEnabled(true);
    EXPECT_FALSE(t.sleeping());
    // Restarted at 20 ms, so the second tick falls on 35.625.
    clock.advance(15.625);
    EXPECT_EQ(ticks, 2);

    // While its handler has work, it ticks every period like any timer.
    idle = false;
    // `idle` is a plain bool that the timer cannot watch; the report from `source` is what makes
    // it look at its condition again.
    source.set(1);
    clock.advance(1000);
    EXPECT_EQ(ticks, 2 + 64);
}

TEST_F(TimerTest, ATimerAndWhatItReadsMayEndInEitherOrder)
{
    auto source = std::make_unique<Watched>();
    auto t = std::make_unique<TTimer>("t", 1, true);
    t->sleepWhile([] { return true; }, {source.get()});
    source.reset();
    // The timer outlives the value it watched and has to get through its ticks without touching
    // it.
    clock.advance(100);
    t.reset();

    auto other = std::make_unique<Watched>();
    {
        TTimer u("u", 1, true);
        u.sleepWhile([] { return true; }, {other.get()});
    }
    // The reverse order: the report must not reach for the timer that ended with the block above.
    other->set(2);
}
