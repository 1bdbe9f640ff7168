#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A button that flips between on and off, painting its image and labelling itself "ON" / "OFF".
class ButtonToggleBase : public engine::Behaviour {
public:
    static inline const std::string kOnLabel = "ON";
    static inline const std::string kOffLabel = "OFF";

    bool isOn = true;
    engine::Color OnColor = engine::Color::white();
    engine::Color OffColor = engine::Color::white();
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> _text;

    void Toggle();
    void On();
    void Off();

protected:
    virtual void OnOnSelected() = 0;
    virtual void OnOffSelected() = 0;
    // Paints and labels the toggle for `on` without acting on it.
    void Show(bool on);
};
