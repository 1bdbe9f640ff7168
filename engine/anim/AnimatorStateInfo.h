#pragma once

#include <string>
#include <string_view>

namespace engine {

// A snapshot of one playing state of an animator layer.
struct AnimatorStateInfo {
    std::string name;            // empty when there is no such state (no controller, no transition)
    std::string layerName;       // for IsName("Layer.State")
    float normalizedTime = 0.0f; // whole loops plus the fraction of the current one
    float length = 0.0f;         // seconds of the clip at speed 1
    bool loop = false;
    float speed = 1.0f;           // the state's own speed
    float speedMultiplier = 1.0f; // its speed parameter's value, 1 without one

    bool IsName(std::string_view stateName) const {
        return !name.empty() && (stateName == name || stateName == layerName + "." + name);
    }
};

} // namespace engine
