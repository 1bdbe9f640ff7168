/*
 * Makes MAIN_MENU available from the factory, which files this class under whatever MyState
 * returns.
 */
#pragma once

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameState.h"

namespace Zelkor::GameStatesFactory {

class GameStateMainMenu : public GameState {
public:
    GameStateFactory::GameStates MyState() const override { return GameStateFactory::GameStates::MAIN_MENU; }
    void ChangeGameState() override;
};

} // namespace Zelkor::GameStatesFactory
