#pragma once

#include <optional>
#include <string>
#include <vector>

#include <SDL_keycode.h>

#include "engine/core/Vector2.h"

union SDL_Event;

namespace engine {

// One pointer change of this frame, in arrival order. Positions in window pixels (the units of
// Screen::width()/height()), origin top-left, y down.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int pointerId = 0;
    Vector2 position;
};

// A pointer that is currently held down (the left mouse button or a finger).
struct Pointer {
    int pointerId = 0;
    Vector2 position; // window pixels, y down
};

// Keyboard, mouse, touch and gamepad state, fed by the app's SDL event loop: call BeginFrame()
// once per frame, then HandleSdlEvent() for every polled event. Main thread only.
class Input {
public:
    // The left mouse button's pointer id; fingers get ids 0, 1, 2... while they are down.
    static constexpr int kMousePointerId = -1;
    // Radial dead zone of the gamepad stick, as a fraction of full deflection.
    static constexpr float kGamepadDeadZone = 0.2f;

    static void HandleSdlEvent(const SDL_Event& event);
    // Forgets the previous frame's down/up edges, typed text and pointer events.
    static void BeginFrame();
    // Everything back to nothing held (tests, losing the window).
    static void ResetState();

    // Keys by SDL keycode (SDLK_w, SDLK_ESCAPE...). Down/Up are true in the frame of the change.
    static bool GetKey(SDL_Keycode key);
    static bool GetKeyDown(SDL_Keycode key);
    static bool GetKeyUp(SDL_Keycode key);
    // Presses of `key` this frame including auto-repeats (text editing).
    static int KeyPressCount(SDL_Keycode key);
    // UTF-8 text typed this frame.
    static const std::string& inputString();

    // Last known mouse position (window pixels, y down), also while no button is held.
    static Vector2 mousePosition();
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    static bool GetMouseButtonUp();
    // Pointers held down now, and this frame's pointer changes in arrival order.
    static const std::vector<Pointer>& pointers();
    static const std::vector<PointerEvent>& pointerEvents();

    // WASD and arrow keys, each axis -1, 0 or 1, diagonals normalised; y up.
    static Vector2 keyboardAxes();
    // The gamepad's left stick after the dead zone, magnitude 0..1; y up.
    static Vector2 gamepadStick();
    // A held direction for scripted runs; while set it overrides every other steering source.
    static void SetScriptedAxes(std::optional<Vector2> axes);
    static std::optional<Vector2> scriptedAxes();
};

} // namespace engine
