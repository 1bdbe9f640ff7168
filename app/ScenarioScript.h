#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector2.h"

namespace looplegion {

// A named operation to call on a component of a scene object, through the type registry.
struct ScriptCall {
    std::string object;    // path from a root object, "Managers/Gameplay"
    std::string component; // registered type name
    std::string method;    // registered operation name
    std::optional<nlohmann::json> argument;
};

// One timed step of a scenario script.
struct ScriptStep {
    enum class Action { None, Joystick, Tap, Call, TimeScale, Route, Dump };

    size_t index = 0;  // position in the file's list, from 0
    double time = 0.0; // seconds of unscaled time since the run started
    Action action = Action::None;
    std::optional<engine::Vector2> joystick; // none: let go of the stick
    std::string tap;                         // object path of the UI element
    ScriptCall call;
    float timeScale = 1.0f;
    std::vector<engine::Vector2> route; // ground points (x, z) to steer through, in order
    std::filesystem::path dump; // where the state of that moment is written
};

// Scripted input for a run, from JSON: a list of steps (or {"steps": [...]}), each with a time
// ("at": seconds from the start, or "wait": seconds after the previous step) and at most one
// action: "joystick": [x, y] or null, "tap": "Canvas/Panel/Button", "call": {"object", "component",
// "method", "argument"}, "timeScale": s, "route": [[x, z], ...] (hold the stick towards each ground
// point in turn, the way a player steers by eye, and let go at the last), "dump": "file.json" (the
// state dump of that moment). A step without an action only marks a time to run to.
class ScenarioScript {
public:
    // Bounds that keep every script finite: no step after a day of play, and a time scale the
    // fixed-step loop keeps up with.
    static constexpr double kMaxSeconds = 86400.0;
    static constexpr double kMaxTimeScale = 100.0;

    // Reads and checks a script; on failure `error` names the file, the step and the field.
    static std::optional<ScenarioScript> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<ScenarioScript> Parse(const nlohmann::json& document, const std::string& label,
                                               std::string& error);

    const std::vector<ScriptStep>& steps() const { return steps_; }
    // The time of the last step (0 for an empty script).
    double endTime() const { return steps_.empty() ? 0.0 : steps_.back().time; }
    const std::string& label() const { return label_; }

private:
    std::string label_;
    std::vector<ScriptStep> steps_;
};

} // namespace looplegion
