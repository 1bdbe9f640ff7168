/*
 * Paces a loop by scheduling a deadline per frame, sleeping until 2 ms before it and yielding in a
 * loop for the rest.
 */
#include "engine/render/FrameLimiter.h"

#include <chrono>
#include <thread>

#include "engine/time/Clock.h"

namespace engine {

namespace {
// OS sleeps overshoot by up to a millisecond or so; the rest is spun.
constexpr double kSpinMargin = 0.002;
} // namespace

FrameLimiter::FrameLimiter(const Clock& clock, Sleeper sleeper)
    : clock_(clock), sleeper_(std::move(sleeper)) {
    if (!sleeper_) {
        sleeper_ = [](double seconds) {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        };
    }
}

double FrameLimiter::NextDeadline(double now, int framesPerSecond) {
    const double period = 1.0 / framesPerSecond;
    // At 50 frames per second and a deadline of 1.00, now = 1.01 gives 1.02, while now = 1.03 is
    // over one period late and gives 1.05.
    if (framesPerSecond != rate_ || deadline_ < 0.0 || now - deadline_ > period) {
        deadline_ = now + period;
    } else {
        deadline_ += period;
    }
    rate_ = framesPerSecond;
    return deadline_;
}

void FrameLimiter::Wait(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        // Zero matches no positive rate, so the next limited frame starts a fresh schedule.
        rate_ = 0;
        return;
    }
    const double deadline = NextDeadline(clock_.Now(), framesPerSecond);
    const double sleepFor = deadline - clock_.Now() - kSpinMargin;
    if (sleepFor > 0.0) {
        sleeper_(sleepFor);
    }
    while (clock_.Now() < deadline) {
        std::this_thread::yield();
    }
}

} // namespace engine
