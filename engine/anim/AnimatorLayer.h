#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

// A state machine whose pose overrides the layers below it by `weight` (layer 0 always counts fully).
struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;      // [0, 1]
    std::string defaultState; // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    int defaultStateIndex = 0; // resolved when the controller is prepared
};

} // namespace engine
