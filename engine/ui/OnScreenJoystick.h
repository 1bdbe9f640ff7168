#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

// A virtual stick over its own rect (which needs a raycast target, e.g. a clear Image). A press
// inside the area places the stick there (or at its resting place when not dynamic); the knob
// follows the pointer up to `radius` canvas units. Axes are the knob offset over the radius,
// zero inside the dead zone. Without a press the gamepad stick, then WASD/arrows drive the same
// axes; scripted axes override everything. An inactive or disabled stick reads zero.
class OnScreenJoystick : public Behaviour, public PointerHandler {
public:
    Ref<RectTransform> background; // child of this object; shown while held when hideWhenIdle
    Ref<RectTransform> knob;       // child of the background
    float radius = 150.0f;         // canvas units
    float deadZone = 0.1f;         // fraction of the radius
    bool dynamic = true;
    bool hideWhenIdle = true;

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    // Both axes, magnitude at most 1, y up.
    Vector2 Direction() const;
    float Magnitude() const { return Direction().magnitude(); }
    bool isHeld() const { return pointerId_.has_value(); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend void RegisterUiTypes();
    bool ToLocal(const Vector2& screen, Vector2& local) const;
    void Release();
    void UpdateVisuals();

    std::optional<int> pointerId_;
    Vector2 centre_; // local space of this object
    Vector2 offset_; // knob offset, at most radius long
    Vector2 restPosition_;
};

} // namespace engine
