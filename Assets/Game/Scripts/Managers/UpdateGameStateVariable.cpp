#include "Assets/Game/Scripts/Managers/UpdateGameStateVariable.h"

#include "Assets/Game/Scripts/GameStateArgument.h"

namespace Assets::Game::Scripts::Managers {

void UpdateGameStateVariable::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(GameStateArgument(param));
}

void UpdateGameStateVariable::OnEventRaisedCallback(GameState state) {
    _gameState.SetValue(state);
}

} // namespace Assets::Game::Scripts::Managers
