/*
 * Reads a game state out of the raised event's values and forwards it to an overload that leaves
 * it unused.
 */
#include "Assets/Game/Scripts/Managers/Level_Manager/LMRecruit.h"

#include "Assets/Game/Scripts/GameStateArgument.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

void LMRecruit::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(GameStateArgument(param));
}

void LMRecruit::OnEventRaisedCallback(GameState /*state*/) {
}

} // namespace Assets::Game::Scripts::Managers::Level_Manager
