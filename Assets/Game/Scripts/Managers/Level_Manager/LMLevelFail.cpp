/*
 * Turns the raised event's values into a game state and passes it to an overload that takes no
 * action on it.
 */
#include "Assets/Game/Scripts/Managers/Level_Manager/LMLevelFail.h"

#include "Assets/Game/Scripts/GameStateArgument.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

void LMLevelFail::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(GameStateArgument(param));
}

void LMLevelFail::OnEventRaisedCallback(GameState /*state*/) {
}

} // namespace Assets::Game::Scripts::Managers::Level_Manager
