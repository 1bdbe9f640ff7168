/*
 * Hands out the frame loop's clock values from one shared State, built on first use. The scaled
 * time and delta getters switch to fixed-step values while inFixedStep is set, so the same
 * gameplay code works in both kinds of update; the unscaled and realtime getters do not switch.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/TimeState.h"

namespace engine {

Time::State& Time::state() {
    static State state;
    return state;
}

float Time::deltaTime() {
    const State& s = state();
    return s.inFixedStep ? s.fixedDeltaTime : static_cast<float>(s.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(state().unscaledDeltaTime);
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    state().timeScale = std::max(0.0f, scale);
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
// Totals are kept in double and narrowed in the float getters: past 262144 s a float moves in
// steps of 0.03125 s, coarser than the default fixed step of 0.02.
double Time::timeAsDouble() {
    const State& s = state();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return state().unscaledTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(state().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return state().realtime;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
// Zero, negative and NaN input fails the test and leaves the old step in place.
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) {
        state().fixedDeltaTime = seconds;
    }
}
float Time::fixedTime() {
    return static_cast<float>(state().fixedTime);
}
float Time::maximumDeltaTime() {
    return state().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) {
        state().maximumDeltaTime = seconds;
    }
}
int Time::frameCount() {
    return state().frameCount;
}
bool Time::inFixedTimeStep() {
    return state().inFixedStep;
}

} // namespace engine
