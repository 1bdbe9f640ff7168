/*
 * Converts the values of a raised event to a game state and forwards it to an overload with an
 * empty body.
 */
#include "Assets/Game/Scripts/Managers/Level_Manager/LMMainMenu.h"

#include "Assets/Game/Scripts/GameStateArgument.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

void LMMainMenu::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(GameStateArgument(param));
}

void LMMainMenu::OnEventRaisedCallback(GameState /*state*/) {
}

} // namespace Assets::Game::Scripts::Managers::Level_Manager
