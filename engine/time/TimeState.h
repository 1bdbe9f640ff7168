#pragma once

#include "engine/time/Time.h"

namespace engine {

// The loop's bookkeeping behind Time; only the frame loop writes it.
struct Time::State {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

} // namespace engine
