#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Settings.h"

// Wipes all progress: the save file and every stored preference; the screen reloads on closing.
class ResetData : public engine::Behaviour {
public:
    engine::Ref<Settings> settings;

    void ResetFullGame();
    void Start() override;
};
