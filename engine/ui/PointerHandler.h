#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// What a pointer handler hears about one pointer. Screen pixels, origin bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta; // since the previous event of this pointer
};

// Implemented by components that react to pointers (controls, the joystick). The event system
// sends a press to the first handler found from the hit element upwards; drags and the release
// go to the pressed handler; a click follows when the release lands on the same handler.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // False while the handler should swallow pointers without reacting (a disabled control).
    virtual bool acceptsPointer() const { return true; }
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
};

} // namespace engine
