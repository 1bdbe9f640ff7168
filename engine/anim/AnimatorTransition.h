#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

// A move from one state (or from any state) to another, blended over `duration` seconds.
struct AnimatorTransition {
    // The `from` that means "whichever state is current".
    static constexpr std::string_view kAnyState = "AnyState";

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition may only fire once the source state reaches that normalised
    // time (each loop at that fraction for looping states with exitTime < 1).
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.25f; // seconds of cross-fade; 0 switches at once
    float offset = 0.0f;    // normalised time the destination starts at
    // Any-state transitions only: whether it may restart the state that is already playing.
    bool canTransitionToSelf = true;

    int fromState = -1; // resolved when the controller is prepared; -1 for any state
    int toState = -1;
};

} // namespace engine
