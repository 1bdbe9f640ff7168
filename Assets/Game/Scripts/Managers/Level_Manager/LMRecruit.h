#pragma once

#include "Assets/Game/Scripts/GameStateHandler.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

// A level handler on the game-state event that has nothing to do in any state.
class LMRecruit : public GameStateHandler {};

} // namespace Assets::Game::Scripts::Managers::Level_Manager
