#pragma once

#include <string>

namespace engine {

// One group of a mixer file: its name, the group it feeds (empty for the one root) and its level.
struct AudioMixerGroupData {
    std::string name;
    std::string parent;
    float volume = 0.0f; // decibels, -80 (silent) to 20
};

} // namespace engine
