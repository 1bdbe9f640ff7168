#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// Routes pointers to the interface: each press goes to the topmost raycast target under it (in
// reverse draw order) that no canvas group lets through, then up to the first pointer handler on
// it or its parents; a handler that does not accept pointers swallows the press.
class EventSystem {
public:
    // This frame's pointer events from Input (the frame loop calls it at FrameStart).
    static void ProcessInput();

    // The topmost raycast target at a screen point (pixels, y up), or null.
    static GameObject* Raycast(const Vector2& screenPoint);
    // A press and release at the centre of `target`'s rect. False when something else covers that
    // point, the element is not on a live canvas, or no interactable control took the press.
    static bool Tap(GameObject& target);
    // Whether the mouse or a held finger is over a raycast target.
    static bool IsPointerOverUI();

    // Window pixels (y down) to screen pixels (y up).
    static Vector2 WindowToScreen(const Vector2& windowPoint);

    // Drops every press in progress (tests, scene changes).
    static void ResetState();
};

} // namespace engine
