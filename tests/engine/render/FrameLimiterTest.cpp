/*
 * Checks how the limiter spaces frames, using a virtual clock so that no real time passes.
 * Deadlines are calculated from the previous deadline rather than from the moment a frame
 * finished, unless the frame is far too late.
 */
#include "engine/render/FrameLimiter.h"

#include <gtest/gtest.h>

#include "engine/time/Clock.h"

namespace render_tests {
namespace {

using engine::FrameLimiter;
using engine::VirtualClock;

TEST(FrameLimiterTest, DeadlinesAdvanceByWholePeriodsWithoutDrift) {
    VirtualClock clock;
    FrameLimiter limiter(clock);
    double deadline = limiter.NextDeadline(0.0, 30);
    EXPECT_DOUBLE_EQ(1.0 / 30, deadline);
    // Frames that finish at varying moments within their period still get evenly spaced deadlines.
    const double finished[] = {0.05, 0.07, 0.101, 0.13};
    // The frame finished at 0.07 is slightly past its deadline of 2/30, yet it still gets 3/30, so
    // small delays do not shift the schedule.
    for (int i = 0; i < 4; ++i) {
        deadline = limiter.NextDeadline(finished[i], 30);
        EXPECT_NEAR((i + 2) / 30.0, deadline, 1e-12);
    }
}

TEST(FrameLimiterTest, RestartsAfterAStallOrARateChange) {
    VirtualClock clock;
    FrameLimiter limiter(clock);
    limiter.NextDeadline(0.0, 60);
    // The old schedule would give 2/60, long past by now, so a new one starts from the current
    // time.
    EXPECT_DOUBLE_EQ(1.0 + 1.0 / 60, limiter.NextDeadline(1.0, 60)) << "no burst of catch-up frames";
    EXPECT_DOUBLE_EQ(1.0 + 0.1, limiter.NextDeadline(1.0, 10));
}

TEST(FrameLimiterTest, WaitSleepsUntilTheDeadline) {
    VirtualClock clock;
    double slept = 0.0;
    FrameLimiter limiter(clock, [&](double seconds) {
        slept += seconds;
        clock.Advance(seconds + 0.0025); // an oversleeping OS, still inside the spin margin
    });
    limiter.Wait(50);
    // A rate of 50 means a period of 0.02 seconds.
    EXPECT_GE(clock.Now(), 0.02);
    EXPECT_GT(slept, 0.0);
    const double before = clock.Now();
    limiter.Wait(0);
    EXPECT_EQ(before, clock.Now()) << "no target rate: no wait";
}

} // namespace
} // namespace render_tests
