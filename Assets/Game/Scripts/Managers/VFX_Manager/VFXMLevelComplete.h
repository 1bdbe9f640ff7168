#pragma once

#include "Assets/Game/Scripts/GameStateHandler.h"
#include "Assets/Game/Scripts/Managers/VFX_Manager/LevelCompleteVFX.h"

namespace Assets::Game::Scripts::Managers::VFX_Manager {

// Plays the confetti when the level is won.
class VFXMLevelComplete : public GameStateHandler {
public:
    LevelCompleteVFX _levelComplete;

protected:
    void OnGameState(GameState state) override;
};

} // namespace Assets::Game::Scripts::Managers::VFX_Manager
