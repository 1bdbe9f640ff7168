#include "Assets/Game/Scripts/Managers/UpdateGameStateVariable.h"

#include <variant>

namespace Assets::Game::Scripts::Managers {

void UpdateGameStateVariable::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(static_cast<GameState>(std::get<int>(param.at(0))));
}

void UpdateGameStateVariable::OnEventRaisedCallback(GameState state) {
    _gameState.SetValue(state);
}

} // namespace Assets::Game::Scripts::Managers
