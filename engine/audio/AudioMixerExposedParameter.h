#pragma once

#include <string>

namespace engine {

// A name under which code reads and writes a group's volume (decibels).
struct AudioMixerExposedParameter {
    std::string name;
    std::string group;
};

} // namespace engine
