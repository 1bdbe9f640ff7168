/*
 * Copies each received state into the configured reference, with no filtering or comparison.
 */
#include "Assets/Game/Scripts/Managers/UpdateGameStateVariable.h"


namespace Assets::Game::Scripts::Managers {

void UpdateGameStateVariable::OnGameState(GameState state) {
    _gameState.SetValue(state);
}

} // namespace Assets::Game::Scripts::Managers
