/*
 * Ties a slider to its name and value texts and to one callback. Init must run first, since it
 * finds the slider and connects the listener that leads to ValueChange.
 */
#include "Assets/Game/Scripts/SliderBinder.h"

#include <cmath>
#include <cstdio>

void SliderBinder::Init(const std::string& name, float initValue, const engine::Vector2& range,
                        std::function<void(float)> callback) {
    slider = GetComponentInChildren<engine::Slider>(true);
    changeValue = std::move(callback);
    nameText->SetText(name);
    valueText->SetText(FormatOneDecimal(initValue));
    slider->SetMinValue(range.x);
    slider->SetMaxValue(range.y);
    slider->SetValueWithoutNotify(initValue);
    changes_.Disconnect();
    changes_ = slider->onValueChanged.AddListener([self = engine::Ref<SliderBinder>(this)](float value) {
        if (self) {
            self->ValueChange(value);
        }
    });
}

void SliderBinder::ValueChange(float value) {
    valueText->SetText(FormatTwoDigits(value));
    if (changeValue) {
        changeValue(value);
    }
}

// Setting the value without notifying skips the listener, so ValueChange is called by hand and the
// callback runs once, with the value read back from the slider.
void SliderBinder::UpdateGivenValue(float value) {
    slider->SetValueWithoutNotify(value);
    ValueChange(slider->value());
}

std::string SliderBinder::FormatOneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

std::string SliderBinder::FormatTwoDigits(float value) {
    char text[32];
    // The sign is written apart so that zero padding to width 5 covers digits only: -3.5 gives
    // "-03.50", and negative zero gets no sign.
    std::snprintf(text, sizeof text, "%s%05.2f", std::signbit(value) && value != 0.0f ? "-" : "",
                  static_cast<double>(std::fabs(value)));
    return text;
}
