#pragma once

#include <chrono>

namespace engine {

// Where the frame loop reads "real" time from. Seconds, monotonic.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// Time that moves only when told: headless runs and tests stay deterministic, real-time waits
// included.
class VirtualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};

} // namespace engine
