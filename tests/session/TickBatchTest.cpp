// SPDX-License-Identifier: GPL-3.0-or-later
// "Velocidade": the speeds offered, and a batch of ticks per timer event that
// ends at the first failing tick.
#include <gtest/gtest.h>

#include "session/TickBatch.h"

namespace vadorim::testing {
namespace {

// Tests TickBatch, which holds a speed in ticks per timer event. setTicksPerEvent accepts only the
// values in kSpeeds; it returns false on any other value and keeps the speed it had. After the
// loop that speed is the last one in kSpeeds, which the check expects to be 100. speedText adds
// the measured speed in brackets only when it is above zero.
TEST(TickBatchTest, OffersItsSpeedsAndRefusesOthers)
{
    TickBatch batch;
    EXPECT_EQ(batch.ticksPerEvent(), 1);
    for (int speed : TickBatch::kSpeeds) {
        SCOPED_TRACE(speed);
        EXPECT_TRUE(batch.setTicksPerEvent(speed));
        EXPECT_EQ(batch.ticksPerEvent(), speed);
    }
    for (int speed : {0, -1, 3, 99, 101, 1000000}) {
        SCOPED_TRACE(speed);
        EXPECT_FALSE(batch.setTicksPerEvent(speed));
        EXPECT_EQ(batch.ticksPerEvent(), 100);
    }
}

TEST(TickBatchTest, WritesASpeedWithTheSpeedReachedBesideIt)
{
    struct Case {
        int ticks;
        int reached;
        const char *text;
    };
    const Case cases[] = {
        {1, 0, "1×"},
        {100, 0, "100×"},
        {100, 37, "100× (37×)"},
        {100, -5, "100×"},  // no speed measured yet
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TickBatch::speedText(c.ticks, c.reached), c.text);
    }
}

TEST(TickBatchTest, RunsItsTicksAndStopsAtTheFirstFailure)
{
    struct Case {
        int speed;
        int failingTick;  // 0: none fails
        int ticksRun;
        bool failed;
        int ticksTried;
    };
    const Case cases[] = {
        {1, 0, 1, false, 1},   {10, 0, 10, false, 10},  {100, 0, 100, false, 100},
        {1, 1, 0, true, 1},    {10, 1, 0, true, 1},     {10, 4, 3, true, 4},
        {10, 10, 9, true, 10}, {50, 51, 50, false, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.speed << "x, failing tick " << c.failingTick);
        TickBatch batch;
        ASSERT_TRUE(batch.setTicksPerEvent(c.speed));
        int tried = 0;
        // run stops at the first tick that returns false: at speed 10 with failing tick 4, ticks 1
        // to 3 count, so ticksRun is 3 and tried is 4; tick 51 at speed 50 is never reached.
        const TickBatch::Outcome outcome = batch.run([&] { return ++tried != c.failingTick; });
        EXPECT_EQ(outcome.ticksRun, c.ticksRun);
        EXPECT_EQ(outcome.failed, c.failed);
        EXPECT_EQ(tried, c.ticksTried);
    }
}

}  // namespace
}  // namespace vadorim::testing
