#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/IGenericCallback.h"

// In the recruit view, switches the display to the recruit items and the recruit camera.
class UMRecruit : public engine::Behaviour, public IGenericCallback {
public:
    void OnEventRaisedCallback(const std::vector<engine::Value>& param) override;
    void OnEventRaisedCallback(GameState state);
};
