#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue picked by pressing or dragging along the control. The fill
// rect's anchors cover the chosen part of its parent and the handle's anchors sit at the value.
class Slider : public Selectable {
public:
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float value() const;
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    Event<float> onValueChanged;

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEnable() override;
    void Update() override;

private:
    friend void RegisterUiTypes();
    float Constrained(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const Vector2& screenPoint);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

} // namespace engine
