#pragma once

#include <string>

namespace engine {

// If/IfNot test bools and triggers; Greater/Less/Equals/NotEqual compare numbers with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test on a parameter; a transition fires when all of its conditions hold.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    int parameterIndex = -1; // resolved when the controller is prepared
};

} // namespace engine
