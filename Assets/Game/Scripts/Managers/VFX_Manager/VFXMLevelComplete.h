#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/IGenericCallback.h"
#include "Assets/Game/Scripts/Managers/VFX_Manager/LevelCompleteVFX.h"

namespace Assets::Game::Scripts::Managers::VFX_Manager {

// Plays the confetti when the level is won.
class VFXMLevelComplete : public engine::Behaviour, public IGenericCallback {
public:
    LevelCompleteVFX _levelComplete;

    void OnEventRaisedCallback(const std::vector<engine::Value>& param) override;
    void OnEventRaisedCallback(GameState state);
};

} // namespace Assets::Game::Scripts::Managers::VFX_Manager
