/*
 * Unpacks the game state from the raised event's values and hands it to an overload that does
 * nothing for any state.
 */
#include "Assets/Game/Scripts/Managers/Level_Manager/LMGameplay.h"

#include "Assets/Game/Scripts/GameStateArgument.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

void LMGameplay::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(GameStateArgument(param));
}

void LMGameplay::OnEventRaisedCallback(GameState /*state*/) {
}

} // namespace Assets::Game::Scripts::Managers::Level_Manager
