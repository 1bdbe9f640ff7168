#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Settings.h"

// The settings screen's level number field: a whole number from 1 becomes the saved level counter
// and the screen reloads the scene when it closes. Anything else is refused with a message.
class LevelNumber : public engine::Behaviour {
public:
    engine::Ref<Settings> settings;

    void OnValueChanged(const std::string& value);
    void Start() override;
};
