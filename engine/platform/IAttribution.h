#pragma once

#include <map>
#include <string>

namespace engine {

// Receives named custom events with a text-to-text map of values.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void CustomEvent(std::string name, std::map<std::string, std::string> values) = 0;
};

} // namespace engine
