#pragma once

#include <functional>

namespace engine {

class Clock;

// Holds the windowed loop to a frame rate: deadlines advance by exactly one period so the average
// rate is the target however long single frames take; after a stall of more than a period the
// schedule restarts from now instead of racing to catch up. Sleeps most of the wait and spins the
// last moment for accuracy.
class FrameLimiter {
public:
    using Sleeper = std::function<void(double seconds)>;

    // The clock is read for "now"; the sleeper is std::this_thread::sleep_for unless replaced.
    explicit FrameLimiter(const Clock& clock, Sleeper sleeper = {});

    // Returns when the next frame at `framesPerSecond` is due; <= 0 returns at once.
    void Wait(int framesPerSecond);
    // The scheduling step alone: the time the next frame is due, given the time now.
    double NextDeadline(double now, int framesPerSecond);

private:
    const Clock& clock_;
    Sleeper sleeper_;
    double deadline_ = -1.0;
    int rate_ = 0;
};

} // namespace engine
