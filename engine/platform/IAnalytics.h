#pragma once

#include <string>

namespace engine {

// Receives the game's progression events (a status such as "Complete" and a level name).
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void ProgressionEvent(std::string status, std::string name) = 0;
};

} // namespace engine
