/*
 * Turns a run's input into a list of timed steps and writes them as a JSON script. Frame, called
 * once per frame, adds taps from released pointers and a stick step when the stick differs from
 * the last one recorded. Tapped adds a bot's tap directly and makes the next Frame skip the
 * pointer events, so one tap is not recorded twice. Script closes a copy of the list, leaving the
 * recording open.
 */
#include "app/InputRecorder.h"

#include <cmath>
#include <fstream>

#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/OnScreenJoystick.h"

#include "app/ObjectPath.h"

namespace looplegion {

namespace {
using Json = nlohmann::json;

// Times go out with four decimals, rounded down, so that the step still falls in its own frame
// (a step runs at the first frame whose time has reached it).
double Mark(double now) {
    // A frame at 1.23456 gives 1.2345; rounded to 1.2346 the step would miss that frame and run
    // one later.
    return std::floor(now * 1e4) / 1e4;
}

std::optional<engine::Vector2> StickNow() {
    // Scripted axes win over the on-screen stick. A centred stick gives no value, so letting go is
    // recorded as null.
    if (const std::optional<engine::Vector2> scripted = engine::Input::scriptedAxes()) {
        return scripted;
    }
    const auto* joystick = engine::FindObjectOfType<engine::OnScreenJoystick>();
    const engine::Vector2 axes = joystick != nullptr ? joystick->Direction() : engine::Vector2::zero();
    return axes.sqrMagnitude() > 0.0f ? std::optional<engine::Vector2>(axes) : std::nullopt;
}

// The button under a released pointer, as the player's tap landed on it.
const engine::GameObject* TappedButton(const engine::Vector2& windowPoint) {
    engine::GameObject* hit = engine::EventSystem::Raycast(engine::EventSystem::WindowToScreen(windowPoint));
    // Climbs from the hit object, often a button's label, to the nearest button. Meeting a
    // joystick first means steering, not a tap; with neither, the hit object itself is returned,
    // or null for a miss.
    for (engine::Transform* up = hit != nullptr ? hit->transform() : nullptr; up != nullptr; up = up->parent()) {
        if (up->gameObject()->GetComponent<engine::OnScreenJoystick>() != nullptr) {
            return nullptr;
        }
        if (up->gameObject()->GetComponent<engine::Button>() != nullptr) {
            return up->gameObject();
        }
    }
    return hit;
}
} // namespace

void InputRecorder::Frame(double now) {
    if (!tappedThisFrame_ && !engine::Input::scriptedAxes()) {
        for (const engine::PointerEvent& event : engine::Input::pointerEvents()) {
            if (event.type == engine::PointerEvent::Type::Up) {
                if (const engine::GameObject* button = TappedButton(event.position)) {
                    steps_.push_back({{"at", Mark(now)}, {"tap", ObjectPath(*button)}});
                }
            }
        }
    }
    tappedThisFrame_ = false;
    const std::optional<engine::Vector2> stick = StickNow();
    // Until the first step started_ is false, so a stick step goes out on the first frame even
    // when centred.
    const bool same = started_ && stick.has_value() == stick_.has_value() &&
                      (!stick || (stick->x == stick_->x && stick->y == stick_->y));
    if (!same) {
        steps_.push_back({{"at", Mark(now)}, {"joystick", stick ? Json::array({stick->x, stick->y}) : Json(nullptr)}});
        stick_ = stick;
        started_ = true;
    }
}

void InputRecorder::Tapped(double now, const std::string& path) {
    steps_.push_back({{"at", Mark(now)}, {"tap", path}});
    tappedThisFrame_ = true;
}

Json InputRecorder::Script(double end) const {
    Json steps = steps_;
    // Holds a time and no action, so the script lasts until the recording's end and not just to
    // its last input.
    steps.push_back({{"at", Mark(end)}});
    return {{"steps", steps}};
}

bool InputRecorder::Write(double end, std::string& error) const {
    std::ofstream out(file_);
    const Json script = Script(end);
    out << "{\n  \"steps\": [\n";
    for (size_t i = 0; i < script["steps"].size(); ++i) {
        out << "    " << script["steps"][i].dump() << (i + 1 < script["steps"].size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
    if (!out) {
        error = "cannot write the recording " + file_.string();
        return false;
    }
    return true;
}

} // namespace looplegion
