/*
 * Turns one captured pointer into a stick offset and falls back to other input when nothing is
 * held. A press claims the pointer and fixes the centre, drags update the offset, and release or a
 * change of enabled state resets both. Direction reads that state on demand, while UpdateVisuals
 * copies it to the background and knob.
 */
#include "engine/ui/OnScreenJoystick.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

// Where `element`'s pivot sits in its parent's space.
Vector2 PivotInParent(const RectTransform& element) {
    return UiLayout::AnchorReference(element, UiLayout::ParentRect(element)) + element.anchoredPosition();
}

void PlacePivot(RectTransform& element, const Vector2& position) {
    element.SetAnchoredPosition(position - UiLayout::AnchorReference(element, UiLayout::ParentRect(element)));
}

} // namespace

// An engaged scripted value wins even when it is zero. A held pointer also hides the gamepad and
// keyboard, including inside the dead zone.
Vector2 OnScreenJoystick::Direction() const {
    if (!isActiveAndEnabled()) {
        return Vector2::zero();
    }
    if (const std::optional<Vector2> scripted = Input::scriptedAxes()) {
        return Vector2::ClampMagnitude(*scripted, 1.0f);
    }
    if (pointerId_) {
        const Vector2 axes = radius > 0.0f ? offset_ / radius : Vector2::zero();
        // The dead zone cuts without rescaling: at radius 150, an offset of 14 reads zero and one
        // of 30 reads 0.2.
        return axes.magnitude() < deadZone ? Vector2::zero() : Vector2::ClampMagnitude(axes, 1.0f);
    }
    const Vector2 stick = Input::gamepadStick();
    return stick.sqrMagnitude() > 0.0f ? stick : Input::keyboardAxes();
}

bool OnScreenJoystick::ToLocal(const Vector2& screen, Vector2& local) const {
    const auto* area = dynamic_cast<const RectTransform*>(transform());
    return area != nullptr && area->ScreenPointToLocal(screen, local);
}

void OnScreenJoystick::OnPointerDown(const PointerEventData& event) {
    Vector2 local;
    // The first pointer keeps the stick; further presses are ignored until it is released.
    if (pointerId_ || !ToLocal(event.position, local)) {
        return;
    }
    pointerId_ = event.pointerId;
    centre_ = dynamic ? local : restPosition_;
    offset_ = Vector2::ClampMagnitude(local - centre_, radius);
    UpdateVisuals();
}

void OnScreenJoystick::OnDrag(const PointerEventData& event) {
    Vector2 local;
    if (pointerId_ != event.pointerId || !ToLocal(event.position, local)) {
        return;
    }
    offset_ = Vector2::ClampMagnitude(local - centre_, radius);
    UpdateVisuals();
}

void OnScreenJoystick::OnPointerUp(const PointerEventData& event) {
    if (pointerId_ == event.pointerId) {
        Release();
        UpdateVisuals();
    }
}

void OnScreenJoystick::OnEnable() {
    // Must precede Release, which copies the rest position into the centre.
    if (RectTransform* back = background.get()) {
        restPosition_ = PivotInParent(*back);
    }
    Release();
}

// Visuals change from here and from pointer events, never from activation callbacks, which must
// not switch objects on or off while the tree is being walked.
void OnScreenJoystick::LateUpdate() {
    UpdateVisuals();
}

void OnScreenJoystick::OnDisable() {
    Release();
}

void OnScreenJoystick::Release() {
    pointerId_.reset();
    offset_ = Vector2::zero();
    centre_ = restPosition_;
}

void OnScreenJoystick::UpdateVisuals() {
    RectTransform* back = background.get();
    if (back == nullptr) {
        return;
    }
    const bool visible = !hideWhenIdle || pointerId_.has_value();
    if (back->gameObject()->activeSelf() != visible) {
        back->gameObject()->SetActive(visible);
    }
    // The centre is in this object's space and the offset is in the background's, matching each
    // element's parent.
    PlacePivot(*back, centre_);
    if (RectTransform* handle = knob.get()) {
        PlacePivot(*handle, offset_);
    }
}

} // namespace engine
