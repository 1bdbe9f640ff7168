/*
 * Turns a JSON script into a checked list of timed steps, or into one error text. Load reads the
 * file and passes the document to Parse, which unwraps the list and builds the steps in order,
 * handing the absolute time of each to the next. The helpers check one kind of value each and
 * throw StepError through Fail at the first problem. Parse catches it, so a script comes back
 * whole or not at all.
 */
#include "app/ScenarioScript.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadContext.h"

namespace looplegion {

namespace {
using Json = nlohmann::json;
constexpr double kMaxSeconds = ScenarioScript::kMaxSeconds;
constexpr double kMaxTimeScale = ScenarioScript::kMaxTimeScale;

// Thrown inside the parser only; Parse turns it into the error text.
struct StepError {
    std::string message;
};

// Throws so that a helper at any depth can give up at once, and callers can use a value right
// after its check. An empty `field` is for problems with the step as a whole: the text then reads
// "run.json: step 2: ..." without a quoted name.
[[noreturn]] void Fail(const std::string& label, size_t index, const std::string& field,
                       const std::string& message) {
    throw StepError{label + ": step " + std::to_string(index) + (field.empty() ? "" : ", \"" + field + "\"") +
                    ": " + message};
}

double Seconds(const Json& value, const std::string& label, size_t index, const char* field) {
    // The kind is tested first because get<double> throws the JSON library's own exception on a
    // non-number, and Parse catches only StepError.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0) {
        Fail(label, index, field,
             "expected a number of seconds (0 or more), got " + engine::DescribeJson(value));
    }
    if (value.get<double>() > ScenarioScript::kMaxSeconds) {
        Fail(label, index, field,
             "at most " + std::to_string(static_cast<int>(ScenarioScript::kMaxSeconds)) +
                 " seconds (a day), got " + engine::DescribeJson(value));
    }
    return value.get<double>();
}

// `where` is the enclosing field. A missing entry is reported against it, as "call", and a bad
// value against the full name, as "call.object".
std::string Text(const Json& step, const char* field, const std::string& label, size_t index,
                 const char* where) {
    if (!step.contains(field)) {
        Fail(label, index, where, std::string("needs \"") + field + "\"");
    }
    const Json& value = step.at(field);
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fail(label, index, std::string(where) + "." + field,
             "expected a non-empty string, got " + engine::DescribeJson(value));
    }
    return value.get<std::string>();
}

std::optional<engine::Vector2> Axes(const Json& value, const std::string& label, size_t index) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(label, index, "joystick",
             "expected [x, y] with each in -1..1, or null to let go, got " + engine::DescribeJson(value));
    }
    // Written as a negated comparison so that NaN is refused too. The axes are checked one by one,
    // so [1, 1] passes although its length is about 1.41.
    if (!(std::fabs(value[0].get<double>()) <= 1.0) || !(std::fabs(value[1].get<double>()) <= 1.0)) {
        Fail(label, index, "joystick", "each axis must be within -1..1");
    }
    return engine::Vector2(value[0].get<float>(), value[1].get<float>());
}

std::vector<engine::Vector2> Route(const Json& value, const std::string& label, size_t index) {
    const auto point = [](const Json& p) {
        return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number() &&
               std::isfinite(p[0].get<double>()) && std::isfinite(p[1].get<double>());
    };
    // An empty list is refused, so a route step always leaves the runner at least one point to
    // steer to.
    if (!value.is_array() || value.empty() || !std::all_of(value.begin(), value.end(), point)) {
        Fail(label, index, "route", "expected a list of ground points [x, z], got " + engine::DescribeJson(value));
    }
    std::vector<engine::Vector2> route;
    for (const Json& p : value) {
        // The second number is the ground z, carried in the y of a Vector2.
        route.emplace_back(p[0].get<float>(), p[1].get<float>());
    }
    return route;
}

ScriptCall Call(const Json& value, const std::string& label, size_t index) {
    if (!value.is_object()) {
        Fail(label, index, "call",
             "expected {\"object\", \"component\", \"method\", \"argument\"}, got " +
                 engine::DescribeJson(value));
    }
    // Unknown keys are errors so that a misspelt "arguments" is reported and not silently ignored.
    static const std::set<std::string> known = {"object", "component", "method", "argument"};
    for (const auto& [key, item] : value.items()) {
        if (!known.contains(key)) {
            Fail(label, index, "call." + key, "unknown field (known: object, component, method, argument)");
        }
    }
    ScriptCall call;
    call.object = Text(value, "object", label, index, "call");
    call.component = Text(value, "component", label, index, "call");
    call.method = Text(value, "method", label, index, "call");
    // Kept as raw JSON because the type it must have is known only once the runner has found the
    // operation. An explicit null is stored as a value, which differs from leaving the field out.
    if (value.contains("argument")) {
        call.argument = value.at("argument");
    }
    return call;
}

// `previousTime` is the absolute time of the step before, 0 for the first. The result always
// carries an absolute time, whichever of "at" and "wait" was given.
ScriptStep Step(const Json& value, size_t index, double previousTime, const std::string& label) {
    if (!value.is_object()) {
        Fail(label, index, "", "expected an object, got " + engine::DescribeJson(value));
    }
    static const std::set<std::string> known = {"at", "wait", "joystick", "tap", "call", "timeScale", "route", "dump"};
    std::vector<std::string> actions;
    for (const auto& [key, item] : value.items()) {
        if (!known.contains(key)) {
            Fail(label, index, key, "unknown field (known: at, wait, joystick, tap, call, timeScale, route, dump)");
        }
        if (key != "at" && key != "wait") {
            actions.push_back(key);
        }
    }
    // Object keys are iterated in sorted order, so a step with "tap" and "call" is reported at
    // "tap", naming "call" as the other, whatever their order in the file.
    if (actions.size() > 1) {
        Fail(label, index, actions[1], "one action per step (this one also has \"" + actions[0] + "\")");
    }
    ScriptStep step;
    step.index = index;
    const bool hasAt = value.contains("at");
    const bool hasWait = value.contains("wait");
    // Equal means both or neither. With neither there is no field to name, so the message is about
    // the whole step.
    if (hasAt == hasWait) {
        Fail(label, index, hasAt ? "wait" : "",
             hasAt ? "give \"at\" or \"wait\", not both" : "needs \"at\" or \"wait\"");
    }
    if (hasAt) {
        step.time = Seconds(value.at("at"), label, index, "at");
        // Equal times are allowed; such steps run in the same frame, in list order. The runner
        // looks only at the next step, so a time going backwards would be held up by the ones
        // before it.
        if (step.time < previousTime) {
            Fail(label, index, "at",
                 "is earlier than the step before it (" + std::to_string(previousTime) +
                     " s); steps run in order");
        }
    } else {
        // After a step at 5, a wait of 2.5 gives 7.5.
        step.time = previousTime + Seconds(value.at("wait"), label, index, "wait");
        // Seconds limits only the single wait. Two waits of 50000 each pass it but add up to
        // 100000, past the limit of 86400.
        if (step.time > kMaxSeconds) {
            Fail(label, index, "wait",
                 "the waits add up to more than " + std::to_string(static_cast<int>(kMaxSeconds)) +
                     " seconds (a day)");
        }
    }
    // The action stays None, yet the step still counts: its time is the base for the next wait and
    // can be the script's end time.
    if (actions.empty()) {
        return step;
    }
    const std::string& action = actions.front();
    const Json& argument = value.at(action);
    if (action == "joystick") {
        step.action = ScriptStep::Action::Joystick;
        step.joystick = Axes(argument, label, index);
    } else if (action == "tap") {
        step.action = ScriptStep::Action::Tap;
        if (!argument.is_string() || argument.get<std::string>().empty()) {
            Fail(label, index, "tap",
                 "expected the object path of a UI element, got " + engine::DescribeJson(argument));
        }
        step.tap = argument.get<std::string>();
    } else if (action == "call") {
        step.action = ScriptStep::Action::Call;
        step.call = Call(argument, label, index);
    } else if (action == "route") {
        step.action = ScriptStep::Action::Route;
        step.route = Route(argument, label, index);
    } else if (action == "dump") {
        step.action = ScriptStep::Action::Dump;
        if (!argument.is_string() || argument.get<std::string>().empty()) {
            Fail(label, index, "dump",
                 "expected the file to write the dump to, got " + engine::DescribeJson(argument));
        }
        step.dump = argument.get<std::string>();
    } else {
        // Only "timeScale" can get here, since unknown keys were refused above and the times are
        // not in `actions`. A new action needs its own branch before this one, or it would be read
        // as a time scale.
        step.action = ScriptStep::Action::TimeScale;
        // 0 is accepted, and the negated test refuses NaN.
        if (!argument.is_number() || !(argument.get<double>() >= 0.0) ||
            argument.get<double>() > kMaxTimeScale) {
            Fail(label, index, "timeScale",
                 "expected a time scale from 0 to " + std::to_string(static_cast<int>(kMaxTimeScale)) +
                     ", got " + engine::DescribeJson(argument));
        }
        step.timeScale = argument.get<float>();
    }
    return step;
}
} // namespace

std::optional<ScenarioScript> ScenarioScript::Load(const std::filesystem::path& file, std::string& error) {
    Json document;
    std::vector<engine::LoadError> errors;
    if (!engine::ReadJsonFile(file, file.string(), document, errors)) {
        // Only the first read error is passed on, with a plain text in case none was recorded.
        error = errors.empty() ? file.string() + ": cannot be read" : errors.front().ToString();
        return std::nullopt;
    }
    return Parse(document, file.string(), error);
}

std::optional<ScenarioScript> ScenarioScript::Parse(const Json& document, const std::string& label,
                                                    std::string& error) {
    const Json* list = &document;
    // The object form may hold nothing but "steps", so a single step written without its list, or
    // a stray setting beside the list, is refused.
    if (document.is_object()) {
        if (!document.contains("steps") || document.size() != 1) {
            error = label + ": expected a list of steps, or an object with just \"steps\"";
            return std::nullopt;
        }
        list = &document.at("steps");
    }
    if (!list->is_array()) {
        error = label + ": expected a list of steps, got " + engine::DescribeJson(*list);
        return std::nullopt;
    }
    ScenarioScript script;
    script.label_ = label;
    try {
        double time = 0.0;
        for (size_t i = 0; i < list->size(); ++i) {
            // Steps are built strictly in order because each needs the time of the one before.
            // Steps 1 and 2 with waits of 1 and 2 after an "at" of 3 come out at 4 and 6.
            script.steps_.push_back(Step((*list)[i], i, time, label));
            time = script.steps_.back().time;
        }
    } catch (const StepError& failure) {
        // The steps read so far are dropped together with `script`.
        error = failure.message;
        return std::nullopt;
    }
    return script;
}

} // namespace looplegion
