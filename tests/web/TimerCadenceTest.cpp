// SPDX-License-Identifier: GPL-3.0-or-later
// The page's timer beat: the events due at each wake-up of a browser timer
// that comes early, late or not at all, and the session's wake-up running
// them, sharing one time budget.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "web/core/TimerCadence.h"
#include "web/core/WebSession.h"

namespace vadorim::web {
namespace {

struct BeatCase {
    const char *name;
    std::vector<double> wakes;  // wake-up times, ms
    std::vector<int> due;       // events due at each
};

TEST(TimerCadence, CountsTheEventsDueAtEachWakeUp)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const BeatCase cases[] = {
        {"on time", {100, 110, 120, 130}, {1, 1, 1, 1}},
        // 13 ms apart: every fourth wake-up makes up one that was missed.
        {"a little late every time", {0, 13, 26, 39, 52}, {1, 1, 1, 1, 2}},
        {"early, then on time", {0, 4, 9.9, 10}, {1, 0, 0, 1}},
        {"late by two periods", {0, 31, 40}, {1, 3, 1}},
        // A tab in the background for a second: five events, not a hundred,
        // and the beat goes on from the wake-up.
        {"a long pause drops what it missed", {0, 1000, 1005, 1010, 1020}, {1, 5, 0, 1, 1}},
        {"a reading that is not a number", {0, kNaN, 10}, {1, 0, 1}},
        {"a clock that goes back starts over", {1000, 10, 19, 20}, {1, 0, 0, 1}},
    };
    for (const BeatCase &c : cases) {
        SCOPED_TRACE(c.name);
        TimerCadence beat;
        std::vector<int> due;
        for (double wake : c.wakes)
            due.push_back(beat.due(wake));
        EXPECT_EQ(due, c.due);
    }
}

TEST(TimerCadence, RestartsWithTheTimer)
{
    TimerCadence beat;
    EXPECT_EQ(beat.due(0), 1);
    beat.restart();
    EXPECT_EQ(beat.due(500), 1);
    EXPECT_EQ(beat.due(505), 0);
    beat.dropMissed(520);
    EXPECT_EQ(beat.due(525), 0);
    EXPECT_EQ(beat.due(530), 1);
}

// A session whose clock is the test's: each tick takes `tickMs` of it.
struct ClockedPage {
    explicit ClockedPage(double tickMs)
    {
        session.setClock([this] { return now; });
        session.updates().setTickWatcher([this, tickMs](bool, const std::string &) { now += tickMs; });
        session.formCreate();
        session.ligar();
        session.takeUpdates();
    }
    double now = 0;
    WebSession session{","};
};

TEST(TimerCadence, TheSessionsWakeUpRunsTheEventsDue)
{
    WebSession s(",");
    s.formCreate();
    s.ligar();
    EXPECT_EQ(s.timerWake(0), 1);
    EXPECT_EQ(s.timerWake(5), 0);
    EXPECT_EQ(s.timerWake(29), 2);
    s.setTicksPerEvent(10);
    EXPECT_EQ(s.timerWake(30), 10);
    EXPECT_EQ(s.timerWake(51), 20);
    // Desligar, then Ligar much later: the beat starts over, no burst.
    s.desligar();
    s.ligar();
    EXPECT_EQ(s.timerWake(5000), 10);
    EXPECT_EQ(s.timerWake(5010), 10);
    // A report on screen: the events fall due, their ticks do not run.
    s.setInputText(0, "abc");
    EXPECT_EQ(s.timerWake(5020), 0);
    EXPECT_TRUE(s.reportOnScreen());
}

TEST(TimerCadence, TheEventsOfAWakeUpShareOneBudget)
{
    // 100 ticks of 0.125 ms each take 12.5 ms: with the budget of 8 ms an
    // event runs 64 of them, and a wake-up three events late runs no more.
    ClockedPage page(0.125);
    WebSession &s = page.session;
    s.setTicksPerEvent(100);
    s.setBatchBudget(8);
    EXPECT_EQ(s.timerWake(0), 64);
    EXPECT_EQ(s.timerWake(35), 64);
    // The beat went on from the wake-up: nothing more is due before 45 ms.
    EXPECT_EQ(s.timerWake(44), 0);
    EXPECT_EQ(s.timerWake(45), 64);
}

}  // namespace
}  // namespace vadorim::web
