/*
 * Turns the pressed flag and the interactable state into a tint on the target graphic and a
 * springy scale on the rect. Pointer events do no drawing; they set the flag that Update reads on
 * the next frame. A subclass that overrides Update, OnEnable or OnDisable has to call these
 * versions too, or the visuals stop following the state.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Spring constants of the press scale: quick, with a small overshoot on release.
constexpr float kStiffness = 900.0f;
constexpr float kDamping = 28.0f;
constexpr float kTintSpeed = 12.0f;

} // namespace

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(*gameObject()).interactable;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    // A blend of 1 jumps straight to the current state's colour instead of fading from an old
    // tint.
    ApplyVisuals(1.0f);
}

void Selectable::Update() {
    // A stall advances the animation by at most 0.05 s, which also limits the tint blend to 0.05 *
    // 12 = 0.6.
    const float dt = std::min(Time::unscaledDeltaTime(), 0.05f);
    ApplyVisuals(std::min(1.0f, dt * kTintSpeed));
    const float target = pressed_ ? pressScale : 1.0f;
    scaleVelocity_ += ((target - scale_) * kStiffness - scaleVelocity_ * kDamping) * dt;
    scale_ += scaleVelocity_ * dt;
    if (RectTransform* rect = rectTransform()) {
        rect->SetVisualScale(scale_);
    }
}

void Selectable::OnDisable() {
    pressed_ = false;
    scale_ = 1.0f;
    scaleVelocity_ = 0.0f;
    if (RectTransform* rect = rectTransform()) {
        rect->SetVisualScale(1.0f);
    }
}

RectTransform* Selectable::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void Selectable::ApplyVisuals(float blend) {
    // Disabled wins over pressed, so a control blocked while held fades to the disabled colour.
    const Color wanted = !IsInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor);
    tint_ = Color::Lerp(tint_, wanted, blend);
    if (Graphic* graphic = targetGraphic.get()) {
        graphic->SetStateTint(tint_);
    }
}

} // namespace engine
