#pragma once

#include <cstdint>

namespace engine {

// Frame timing, set by the frame loop. Seconds throughout; "scaled" values follow timeScale.
class Time {
public:
    // Scaled seconds since the last frame; inside FixedUpdate, the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale); // >= 0
    // Scaled seconds since start; inside FixedUpdate, the time of the fixed step.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Clock seconds since the loop started (the virtual clock's when headless).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds); // > 0, default 0.02
    static float fixedTime();
    // Upper bound of one frame's delta; longer frames are treated as this long.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int frameCount();
    static bool inFixedTimeStep();

private:
    friend class PlayerLoop;
    struct State;
    static State& state();
};

} // namespace engine
