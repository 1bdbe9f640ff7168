#pragma once

#include "Assets/Game/Scripts/GameStateHandler.h"
#include "Assets/Game/Scripts/GenericReference.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

// A level handler on the game-state event that has nothing to do in any state.
class LMMainMenu : public GameStateHandler {
public:
    GenericReference<int> _startLevel; // kept for the scene; the handler does not read it
};

} // namespace Assets::Game::Scripts::Managers::Level_Manager
