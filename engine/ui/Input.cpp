/*
 * Turns SDL events into one shared input state that callers poll. The per-frame edges are cleared
 * first, then each event is folded in: keys and text directly, mouse and touch through a common
 * recorder that keeps both the ordered event list and the held pointers, controllers through their
 * own handler. Held keys, pointers and the stick carry over between frames, while edges, press
 * counts and typed text last one frame. The getters show whatever events have been handled so far.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include <SDL.h>

#include "engine/render/Screen.h"

namespace engine {

namespace {

struct State {
    // Keys down now. The two sets below are this frame's edges, so a key tapped within one frame
    // is in both of them and no longer here.
    std::unordered_set<SDL_Keycode> held;
    std::unordered_set<SDL_Keycode> down;
    std::unordered_set<SDL_Keycode> up;
    std::unordered_map<SDL_Keycode, int> presses;
    std::string text;

    Vector2 mouse;
    bool mouseHeld = false;
    bool mouseDown = false;
    bool mouseUp = false;
    std::vector<Pointer> pointers;
    std::vector<PointerEvent> events;
    std::unordered_map<SDL_FingerID, int> fingerIds;

    // Opened controllers by instance id; SDL owns them and closes what is left when it shuts down.
    std::vector<SDL_JoystickID> controllers;
    // The controller that last moved its left stick, or -1 for none.
    SDL_JoystickID stickOwner = -1;
    Vector2 rawStick; // -1..1, y down as SDL reports it

    std::optional<Vector2> scripted;
};

State& state() {
    static State s;
    return s;
}

// Touch positions arrive as fractions of the window.
Vector2 ScreenPixels() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Appends the event whatever the pointer list says, then brings that list in line: a second Down
// for a held id only moves it, and a Move or Up for an unknown id leaves the list alone.
void Record(const PointerEvent& event) {
    State& s = state();
    s.events.push_back(event);
    auto found = std::find_if(s.pointers.begin(), s.pointers.end(),
                              [&](const Pointer& p) { return p.pointerId == event.pointerId; });
    switch (event.type) {
    case PointerEvent::Type::Down:
        if (found == s.pointers.end()) {
            s.pointers.push_back({event.pointerId, event.position});
        } else {
            found->position = event.position;
        }
        break;
    case PointerEvent::Type::Move:
        if (found != s.pointers.end()) {
            found->position = event.position;
        }
        break;
    case PointerEvent::Type::Up:
        if (found != s.pointers.end()) {
            s.pointers.erase(found);
        }
        break;
    }
}

// Hands out the lowest id no finger is using: with 0 and 1 down, lifting 0 makes the next finger 0
// while the other keeps 1. Without `create`, an unknown finger yields -2, which cannot clash with
// a finger or with the mouse's -1.
int FingerPointerId(SDL_FingerID finger, bool create) {
    State& s = state();
    if (auto it = s.fingerIds.find(finger); it != s.fingerIds.end()) {
        return it->second;
    }
    if (!create) {
        return -2;
    }
    int id = 0;
    while (std::any_of(s.fingerIds.begin(), s.fingerIds.end(),
                       [&](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    s.fingerIds.emplace(finger, id);
    return id;
}

void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return; // the mouse path already reported it
    }
    const Vector2 screen = ScreenPixels();
    const Vector2 position(finger.x * screen.x, finger.y * screen.y);
    if (type == SDL_FINGERDOWN) {
        Record({PointerEvent::Type::Down, FingerPointerId(finger.fingerId, true), position});
        return;
    }
    const int id = FingerPointerId(finger.fingerId, false);
    if (id == -2) {
        return;
    }
    if (type == SDL_FINGERMOTION) {
        Record({PointerEvent::Type::Move, id, position});
    } else {
        Record({PointerEvent::Type::Up, id, position});
        state().fingerIds.erase(finger.fingerId);
    }
}

void HandleController(const SDL_Event& event) {
    State& s = state();
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* opened = SDL_GameControllerOpen(event.cdevice.which)) {
            s.controllers.push_back(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened)));
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (std::erase(s.controllers, event.cdevice.which) > 0) {
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        }
        // Without this, a stick pushed over at the moment of unplugging could go on steering.
        if (s.stickOwner == event.cdevice.which) {
            s.stickOwner = -1;
            s.rawStick = Vector2::zero();
        }
        break;
    case SDL_CONTROLLERAXISMOTION: {
        // SDL axes run from -32768 to 32767, so the lowest value divides to just under -1 and is
        // clamped.
        const float value = std::max(-1.0f, static_cast<float>(event.caxis.value) / 32767.0f);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            s.rawStick.x = value;
        } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            s.rawStick.y = value;
        } else {
            // Other axes must not claim the stick, so they leave before the owner is set.
            return;
        }
        s.stickOwner = event.caxis.which;
        break;
    }
    default:
        break;
    }
}

} // namespace

void Input::HandleSdlEvent(const SDL_Event& event) {
    State& s = state();
    switch (event.type) {
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        // Counted before the repeat check, so holding a key keeps adding presses, while the insert
        // into `held` lets only the first one make a down edge.
        ++s.presses[key];
        if (event.key.repeat == 0 && s.held.insert(key).second) {
            s.down.insert(key);
        }
        break;
    }
    case SDL_KEYUP:
        if (s.held.erase(event.key.keysym.sym) > 0) {
            s.up.insert(event.key.keysym.sym);
        }
        break;
    case SDL_TEXTINPUT:
        s.text += event.text.text;
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            s.mouse = Vector2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            if (s.mouseHeld) {
                Record({PointerEvent::Type::Move, kMousePointerId, s.mouse});
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            s.mouse = Vector2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
            // A press while already held, or a release while not, is dropped, so no second Down or
            // stray Up is recorded.
            if (pressed == s.mouseHeld) {
                break;
            }
            s.mouseHeld = pressed;
            (pressed ? s.mouseDown : s.mouseUp) = true;
            Record({pressed ? PointerEvent::Type::Down : PointerEvent::Type::Up, kMousePointerId, s.mouse});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, event.type);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
        HandleController(event);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Ends every held key as a release, so GetKeyUp() reports it this frame. A later
            // key-up for the same key finds nothing in `held` and is ignored.
            for (SDL_Keycode key : s.held) {
                s.up.insert(key);
            }
            s.held.clear();
        }
        break;
    default:
        break;
    }
}

void Input::BeginFrame() {
    State& s = state();
    s.down.clear();
    s.up.clear();
    s.presses.clear();
    s.text.clear();
    s.mouseDown = false;
    s.mouseUp = false;
    s.events.clear();
}

void Input::ResetState() {
    State& s = state();
    s.held.clear();
    s.mouseHeld = false;
    s.mouse = Vector2::zero();
    s.pointers.clear();
    s.fingerIds.clear();
    s.rawStick = Vector2::zero();
    s.stickOwner = -1;
    // Once the subsystem is shut down there are no controllers left to close, so the ids are just
    // dropped.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        for (SDL_JoystickID id : s.controllers) {
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
        }
    }
    s.controllers.clear();
    s.scripted.reset();
    BeginFrame();
}

bool Input::GetKey(SDL_Keycode key) {
    return state().held.contains(key);
}
bool Input::GetKeyDown(SDL_Keycode key) {
    return state().down.contains(key);
}
bool Input::GetKeyUp(SDL_Keycode key) {
    return state().up.contains(key);
}
int Input::KeyPressCount(SDL_Keycode key) {
    const auto& presses = state().presses;
    auto it = presses.find(key);
    return it != presses.end() ? it->second : 0;
}
const std::string& Input::inputString() {
    return state().text;
}

Vector2 Input::mousePosition() {
    return state().mouse;
}
bool Input::GetMouseButton() {
    return state().mouseHeld;
}
bool Input::GetMouseButtonDown() {
    return state().mouseDown;
}
bool Input::GetMouseButtonUp() {
    return state().mouseUp;
}
const std::vector<Pointer>& Input::pointers() {
    return state().pointers;
}
const std::vector<PointerEvent>& Input::pointerEvents() {
    return state().events;
}

Vector2 Input::keyboardAxes() {
    auto held = [](SDL_Keycode a, SDL_Keycode b) { return GetKey(a) || GetKey(b); };
    // Opposite keys cancel to 0. D with W gives (1, 1), length 1.41, which is scaled to about
    // (0.71, 0.71).
    Vector2 axes((held(SDLK_d, SDLK_RIGHT) ? 1.0f : 0.0f) - (held(SDLK_a, SDLK_LEFT) ? 1.0f : 0.0f),
                 (held(SDLK_w, SDLK_UP) ? 1.0f : 0.0f) - (held(SDLK_s, SDLK_DOWN) ? 1.0f : 0.0f));
    return axes.sqrMagnitude() > 1.0f ? axes.normalized() : axes;
}

Vector2 Input::gamepadStick() {
    const Vector2 raw(state().rawStick.x, -state().rawStick.y);
    const float magnitude = raw.magnitude();
    if (magnitude < kGamepadDeadZone) {
        return Vector2::zero();
    }
    // Stretches the range outside the dead zone to 0..1, so output starts from zero at its edge:
    // magnitude 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. A corner can exceed 1 and is capped. The
    // division below cannot be by zero, since the magnitude is at least 0.2 here.
    const float scaled = std::min(1.0f, (magnitude - kGamepadDeadZone) / (1.0f - kGamepadDeadZone));
    return raw * (scaled / magnitude);
}

// Only stored: the keyboard and gamepad getters do not look at it, so steering code must check
// scriptedAxes() first. It stays until set to nullopt or reset; a new frame does not clear it.
void Input::SetScriptedAxes(std::optional<Vector2> axes) {
    state().scripted = axes;
}
std::optional<Vector2> Input::scriptedAxes() {
    return state().scripted;
}

} // namespace engine
