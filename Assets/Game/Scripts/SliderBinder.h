#pragma once

#include <functional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/events/Connection.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// A labelled slider row: shows the value and passes every change to a callback.
class SliderBinder : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> valueText;
    std::function<void(float)> changeValue;

    // The value reads with one decimal until the first change.
    void Init(const std::string& name, float initValue, const engine::Vector2& range,
              std::function<void(float)> changeValue);
    // The slider's change: shown as "00.00", then passed on.
    void ValueChange(float value);
    // Moves the slider there as if the player had.
    void UpdateGivenValue(float value);

    // "F1": one decimal. "00.00": at least two integer digits and two decimals.
    static std::string FormatOneDecimal(float value);
    static std::string FormatTwoDigits(float value);

private:
    engine::Connection changes_;
};

// A slider row with its range (minimum, maximum).
struct CameraSlider {
    engine::Vector2 range;
    engine::Ref<SliderBinder> slider;

    void Init(const std::string& name, float startValue, std::function<void(float)> callback) {
        slider->Init(name, startValue, range, std::move(callback));
    }
};
