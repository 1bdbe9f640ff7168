/*
 * Plays the steps of a parsed script against the running engine. Advance takes the steps that are
 * due and gives them to Run, which sets scripted input or the time scale, taps a UI element,
 * writes a dump, or goes through Call to invoke a registered operation by name. A route outlives
 * its step: it waits in route_, and Steer works it off frame by frame once the due steps have run.
 * Failures end up in error_ through Fail, and a filled error_ stops both the stepping and the
 * steering.
 */
#include "app/ScenarioRunner.h"

#include <typeindex>
#include <vector>

#include "engine/assets/LoadContext.h"
#include "engine/assets/Serializer.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/debug/StateDump.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

#include "app/AutoplaySteering.h"

namespace looplegion {

namespace {
// Tolerance for comparing step times with the frame clock, which adds up frame by frame.
constexpr double kTimeSlack = 1e-6;
// A route point counts as reached this close (world units); about a stride at full speed.
constexpr float kRouteReach = 0.6f;
// The tags of the steered character and of the rig whose heading the stick follows.
constexpr const char* kSteeredTag = "Player";
constexpr const char* kRigTag = "CameraParent";

// Stores into `out` even when the read failed, so the caller must go by the returned context.ok()
// and not by the value.
template <class T> bool ReadAs(const nlohmann::json& json, engine::Value& out, engine::LoadContext& context) {
    T value{};
    engine::Serializer<T>::Read(json, value, context);
    out = value;
    return context.ok();
}

// The argument of a call, converted to what the operation takes; false with `error` set.
bool ToValue(const nlohmann::json& json, engine::ValueKind kind, engine::Value& out, std::string& error) {
    engine::LoadContext context("argument");
    bool ok = false;
    switch (kind) {
    case engine::ValueKind::Bool:
        ok = ReadAs<bool>(json, out, context);
        break;
    case engine::ValueKind::Int:
        ok = ReadAs<int>(json, out, context);
        break;
    case engine::ValueKind::Float:
        ok = ReadAs<float>(json, out, context);
        break;
    case engine::ValueKind::String:
        ok = ReadAs<std::string>(json, out, context);
        break;
    case engine::ValueKind::Vector2:
        ok = ReadAs<engine::Vector2>(json, out, context);
        break;
    case engine::ValueKind::Vector3:
        ok = ReadAs<engine::Vector3>(json, out, context);
        break;
    case engine::ValueKind::Color:
        ok = ReadAs<engine::Color>(json, out, context);
        break;
    case engine::ValueKind::Object: {
        engine::GameObject* object =
            json.is_string() ? engine::GameObject::Find(json.get<std::string>()) : nullptr;
        // JSON null is a valid argument and gives an empty ObjectId, meaning no object. A path
        // that finds nothing, or a value that is neither string nor null, is an error.
        if (object == nullptr && !json.is_null()) {
            error = "expected the path of an active object, got " + engine::DescribeJson(json);
            return false;
        }
        out = object != nullptr ? object->id() : engine::ObjectId{};
        return true;
    }
    case engine::ValueKind::None:
        error = "this operation takes no argument";
        return false;
    }
    // Only the first recorded error is passed on; "unreadable" covers a failed read that recorded
    // none.
    if (!ok) {
        error = context.errors().empty() ? "unreadable" : context.errors().front().message;
    }
    return ok;
}
} // namespace

bool ScenarioRunner::Advance(double now) {
    // One call can run several steps, when they share a time or a long frame has passed over them.
    // The slack lets a step at 2.0 run when the clock reads 1.9999995, not a frame later. next_
    // moves on before Run, so after a failure in the last step finished() and failed() are both
    // true.
    while (!failed() && !finished() && script_.steps()[next_].time <= now + kTimeSlack) {
        const ScriptStep& step = script_.steps()[next_++];
        if (!Run(step)) {
            return false;
        }
    }
    // Comes after the steps so that a route set in this frame already moves the stick in it. It
    // does not ask finished(), so a route from the last step goes on for as long as Advance is
    // called.
    if (!failed() && !route_.empty()) {
        Steer();
    }
    return !failed();
}

bool ScenarioRunner::Fail(const ScriptStep& step, const std::string& field, const std::string& message) {
    // Failed() only tests for a non-empty text, which the fixed words here guarantee. Returning
    // false lets Run and Call pass the result straight on.
    error_ = script_.label() + ": step " + std::to_string(step.index) + ", \"" + field + "\": " + message;
    return false;
}

bool ScenarioRunner::Run(const ScriptStep& step) {
    switch (step.action) {
    case ScriptStep::Action::None:
        return true;
    case ScriptStep::Action::Joystick:
        // Without this, Steer would overwrite the axes set here at the end of the same Advance.
        route_.clear();
        engine::Input::SetScriptedAxes(step.joystick);
        return true;
    case ScriptStep::Action::Route:
        // Checked here because a missing object can still be reported against the step; Steer has
        // no step to name and just drops the route.
        if (engine::GameObject::FindWithTag(kSteeredTag) == nullptr ||
            engine::GameObject::FindWithTag(kRigTag) == nullptr) {
            return Fail(step, "route", std::string("needs objects tagged ") + kSteeredTag + " and " + kRigTag);
        }
        route_ = step.route;
        return true;
    case ScriptStep::Action::TimeScale:
        // Steps are timed in unscaled seconds, so even a scale of 0 does not hold up the rest of
        // the script.
        engine::Time::SetTimeScale(step.timeScale);
        return true;
    case ScriptStep::Action::Tap: {
        engine::GameObject* target = engine::GameObject::Find(step.tap);
        if (target == nullptr) {
            return Fail(step, "tap", "no active object at " + step.tap);
        }
        if (!engine::EventSystem::Tap(*target)) {
            return Fail(step, "tap",
                        step.tap + " did not take the tap (covered, not on a live canvas, or nothing "
                                   "interactable there)");
        }
        return true;
    }
    case ScriptStep::Action::Call:
        return Call(step);
    case ScriptStep::Action::Dump: {
        std::string error;
        if (!engine::StateDump::WriteFile(step.dump, error)) {
            return Fail(step, "dump", error);
        }
        return true;
    }
    }
    return true;
}

void ScenarioRunner::Steer() {
    const std::optional<engine::Vector2> at = SteeredPosition();
    // With no position there is no direction to hold. The stick is let go as well, since nothing
    // else here would release the last axes once the route is empty.
    if (!at) {
        route_.clear();
        engine::Input::SetScriptedAxes(std::nullopt);
        return;
    }
    engine::Vector2 toward;
    // Drops the points already reached, possibly several in one frame. From (0, 0) with points
    // (0.3, 0.4) and (3, 4), the first is 0.5 away and goes, and `toward` ends as (3, 4).
    while (!route_.empty()) {
        toward = engine::Vector2(route_.front().x - at->x, route_.front().y - at->y);
        if (toward.magnitude() > kRouteReach) {
            break;
        }
        route_.erase(route_.begin());
    }
    // When the route has run out, `toward` still holds the offset of the last dropped point, so
    // the empty case must be told apart here.
    engine::Input::SetScriptedAxes(route_.empty() ? std::nullopt : StickTowards(toward));
}

// Resolves the names in order: object, type, component, operation, argument. Nothing is invoked
// until all of them fit, and each stage reports under its own field.
bool ScenarioRunner::Call(const ScriptStep& step) {
    const ScriptCall& call = step.call;
    engine::GameObject* object = engine::GameObject::Find(call.object);
    if (object == nullptr) {
        return Fail(step, "call.object", "no active object at " + call.object);
    }
    const engine::TypeInfo* wanted = engine::TypeRegistry::Find(call.component);
    if (wanted == nullptr) {
        return Fail(step, "call.component", "no registered type " + call.component);
    }
    // "GameObject" names the object itself (SetActive); any other type one of its components.
    engine::Object* target = nullptr;
    const engine::TypeInfo* type = nullptr;
    if (wanted == engine::TypeRegistry::Of<engine::GameObject>()) {
        target = object;
        type = wanted;
    }
    // The first component whose type is or derives from the wanted one is taken. Its runtime type
    // is kept in `type`, so naming a base type still looks the operation up on the actual
    // component. If the object itself was named, target is already set and the loop changes
    // nothing.
    for (const auto& component : object->components()) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(std::type_index(typeid(*component)));
        if (target == nullptr && info != nullptr && info->IsA(*wanted)) {
            target = component.get();
            type = info;
        }
    }
    if (target == nullptr) {
        return Fail(step, "call.component", call.object + " has no " + call.component);
    }
    const engine::OperationInfo* operation = type->FindOperation(call.method);
    if (operation == nullptr) {
        return Fail(step, "call.method", call.component + " has no operation " + call.method);
    }
    std::vector<engine::Value> arguments;
    if (operation->parameters.size() > 1) {
        return Fail(step, "call.method",
                    call.method + " takes " + std::to_string(operation->parameters.size()) +
                        " arguments; scripts pass at most one");
    }
    if (operation->parameters.empty() && call.argument) {
        return Fail(step, "call.argument", call.method + " takes no argument");
    }
    if (operation->parameters.size() == 1) {
        // Only a left-out argument is missing here; an explicit null counts as given and is left
        // for ToValue to judge.
        if (!call.argument) {
            return Fail(step, "call.argument",
                        call.method + " needs an argument (" +
                            engine::ToString(operation->parameters.front()) + ")");
        }
        engine::Value value;
        std::string problem;
        if (!ToValue(*call.argument, operation->parameters.front(), value, problem)) {
            return Fail(step, "call.argument", problem);
        }
        arguments.push_back(std::move(value));
    }
    // An operation runs game code, so a standard exception from it becomes a failed step and does
    // not leave Advance.
    try {
        operation->invoke(target, arguments);
    } catch (const std::exception& failure) {
        return Fail(step, "call.method", call.method + " failed: " + failure.what());
    }
    return true;
}

} // namespace looplegion
