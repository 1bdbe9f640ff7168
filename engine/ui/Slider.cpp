/*
 * Keeps a number within two bounds and maps it to anchors, and maps pointer positions back to the
 * number. Every setter and pointer event ends in Set, which constrains the value, moves the fill
 * and handle, and then raises the event if asked to. Update places the anchors again each frame,
 * on top of the tint and scale work inherited from Selectable.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Running the old value through Set pulls it inside the new bound and notifies listeners if
    // that moved it.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::value() const {
    // Constrained on reading as well, so a stored value that has not been through Set still reads
    // within the bounds.
    return Constrained(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

float Slider::Constrained(float value) const {
    // The bounds may be given in reverse, such as min 10 and max 0. Sorting them keeps the clamp
    // valid, while the normalized value still runs from min to max.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    const float clamped = Mathf::Clamp(value, low, high);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float previous = value_;
    value_ = Constrained(value);
    // The anchors move before the event is raised, so listeners see the slider already at its new
    // value.
    UpdateVisuals();
    // Compares constrained values, so a drag that stays on the same whole number raises nothing.
    if (notify && value_ != previous) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    // With t = 0.3 the fill spans 0 to 0.3 along the axis, or 0.7 to 1 when reversed; across the
    // axis it spans the whole parent.
    if (RectTransform* fill = fillRect.get()) {
        Vector2 low = Vector2::zero();
        Vector2 high = Vector2::one();
        (reversed ? low : high)[axis] = reversed ? 1.0f - t : t;
        // This runs every frame, so the setters are called only when an anchor really differs.
        if (!(fill->anchorMin() == low) || !(fill->anchorMax() == high)) {
            fill->SetAnchorMin(low);
            fill->SetAnchorMax(high);
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 low = handle->anchorMin();
        Vector2 high = handle->anchorMax();
        // Both anchors meet at the value along the slide axis, and the next two lines stretch them
        // over the parent on the other axis.
        low[axis] = high[axis] = reversed ? 1.0f - t : t;
        low[1 - axis] = 0.0f;
        high[1 - axis] = 1.0f;
        if (!(handle->anchorMin() == low) || !(handle->anchorMax() == high)) {
            handle->SetAnchorMin(low);
            handle->SetAnchorMax(high);
        }
    }
}

void Slider::SetFromPointer(const Vector2& screenPoint) {
    // Measured along the area the handle (or the fill) moves in.
    const RectTransform* area = nullptr;
    if (const RectTransform* handle = handleRect.get()) {
        area = dynamic_cast<const RectTransform*>(handle->parent());
    } else if (const RectTransform* fill = fillRect.get()) {
        area = dynamic_cast<const RectTransform*>(fill->parent());
    }
    if (area == nullptr) {
        area = rectTransform();
    }
    Vector2 local;
    // A point that cannot be mapped into the area leaves the value as it was.
    if (area == nullptr || !area->ScreenPointToLocal(screenPoint, local)) {
        return;
    }
    const UiRect rect = area->rect();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float t = vertical ? Mathf::InverseLerp(rect.yMin(), rect.yMax(), local.y)
                       : Mathf::InverseLerp(rect.xMin(), rect.xMax(), local.x);
    // On an area from x = -100 to 100, local x = 50 gives 0.75, or 0.25 when reversed, mirroring
    // UpdateVisuals.
    if (reversed) {
        t = 1.0f - t;
    }
    SetValue(Mathf::Lerp(minValue_, maxValue_, t));
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    SetFromPointer(event.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::Update() {
    Selectable::Update();
    // Direction and the two rects are public fields that can change without a call to Set, so the
    // anchors are checked again here.
    UpdateVisuals();
}

} // namespace engine
