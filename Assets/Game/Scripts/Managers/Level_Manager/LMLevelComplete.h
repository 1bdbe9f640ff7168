#pragma once

#include "Assets/Game/Scripts/GameStateHandler.h"
#include "Assets/Game/Scripts/GenericReference.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

// On a win: raises the level counter and the real level by one and saves both.
class LMLevelComplete : public GameStateHandler {
public:
    GenericReference<int> _startLevel;

protected:
    void OnGameState(GameState state) override;
};

} // namespace Assets::Game::Scripts::Managers::Level_Manager
