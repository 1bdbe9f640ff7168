#pragma once

#include <string>

#include "app/ScenarioScript.h"

namespace looplegion {

// Plays a scenario script into the running game: at the start of each frame every step whose
// time has come runs, in order. A step that cannot be carried out (no such object, a tap nothing
// takes, an unknown operation, a bad argument) stops the script with a message naming the step.
class ScenarioRunner {
public:
    explicit ScenarioRunner(ScenarioScript script) : script_(std::move(script)) {}

    // Runs the steps due at `now` (seconds of unscaled time); false once a step has failed.
    bool Advance(double now);
    bool finished() const { return next_ >= script_.steps().size(); }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    const ScenarioScript& script() const { return script_; }

private:
    bool Run(const ScriptStep& step);
    bool Fail(const ScriptStep& step, const std::string& field, const std::string& message);
    bool Call(const ScriptStep& step);
    // Holds the stick towards the route's next point, camera-relative as a player would.
    void Steer();

    ScenarioScript script_;
    size_t next_ = 0;
    std::vector<engine::Vector2> route_; // what is left of the route being steered
    std::string error_;
};

} // namespace looplegion
