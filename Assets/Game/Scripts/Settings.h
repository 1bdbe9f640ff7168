#pragma once

#include "engine/scene/Behaviour.h"

// The settings screen: reloads the scene on closing when a choice needs a fresh start, and gives
// the game its normal speed back whenever it goes.
class Settings : public engine::Behaviour {
public:
    bool hasToReload = false;

    void OnClose();
    void OnDisable() override;
};
