#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A named input of an animator controller and its starting value (the default of its type's field).
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false; // also a trigger's starting state
};

} // namespace engine
