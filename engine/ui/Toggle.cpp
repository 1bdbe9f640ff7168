/*
 * Holds an on/off state that a click flips while the control is interactable. The setters change
 * only the state; UpdateVisuals then eases knobPosition_ towards it on each Update, and the knob
 * and background colour both follow that value.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kKnobSpeed = 14.0f;

} // namespace

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // Stored before the event, so a listener that reads isOn() sees the new value.
    isOn_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals(1.0f);
}

void Toggle::Update() {
    Selectable::Update();
    // At 60 fps the blend is about 0.23; the 0.05 s cap holds a long frame to 0.7.
    UpdateVisuals(std::min(1.0f, std::min(Time::unscaledDeltaTime(), 0.05f) * kKnobSpeed));
}

void Toggle::UpdateVisuals(float blend) {
    const float target = isOn_ ? 1.0f : -1.0f;
    knobPosition_ = Mathf::Lerp(knobPosition_, target, blend);
    if (Graphic* mark = graphic.get()) {
        mark->SetStateTint(Color::white().WithAlpha(isOn_ ? 1.0f : 0.0f));
    }
    if (RectTransform* slider = knob.get()) {
        const Vector2 position = slider->anchoredPosition();
        slider->SetAnchoredPosition(Vector2(knobTravel * knobPosition_, position.y));
    }
    if (Graphic* back = background.get()) {
        back->SetColor(Color::Lerp(offColor, onColor, (knobPosition_ + 1.0f) * 0.5f));
    }
}

} // namespace engine
