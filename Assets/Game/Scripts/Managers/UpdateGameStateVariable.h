#pragma once

#include "Assets/Game/Scripts/GameStateHandler.h"
#include "Assets/Game/Scripts/GenericReference.h"

namespace Assets::Game::Scripts::Managers {

// Mirrors the game state carried by the game-state event into a reference (usually a variable).
class UpdateGameStateVariable : public GameStateHandler {
public:
    GenericReference<GameState> _gameState;

protected:
    void OnGameState(GameState state) override;
};

} // namespace Assets::Game::Scripts::Managers
