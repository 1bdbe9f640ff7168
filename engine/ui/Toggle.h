#pragma once

#include "engine/core/Color.h"
#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class RectTransform;

// An on/off control flipped by a click. Shows `graphic` (a check mark) only while on, slides an
// optional knob between -knobTravel and +knobTravel along x, and paints an optional background
// with onColor/offColor: either a check box or a mobile-style switch.
class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Ref<Graphic> graphic;
    Ref<RectTransform> knob;
    float knobTravel = 0.0f; // canvas units
    Ref<Graphic> background;
    Color onColor = Color::white();
    Color offColor = Color::white();
    Event<bool> onValueChanged;

    void OnPointerClick(const PointerEventData& event) override;
    void OnEnable() override;
    void Update() override;

private:
    friend void RegisterUiTypes();
    void UpdateVisuals(float blend);

    bool isOn_ = true;
    float knobPosition_ = 1.0f; // -1 off .. 1 on
};

} // namespace engine
