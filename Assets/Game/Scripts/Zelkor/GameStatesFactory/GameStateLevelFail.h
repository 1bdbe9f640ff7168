/*
 * Ties the LEVEL_FAIL value to a class, so MyState decides both the factory key and the state
 * announced.
 */
#pragma once

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameState.h"

namespace Zelkor::GameStatesFactory {

class GameStateLevelFail : public GameState {
public:
    GameStateFactory::GameStates MyState() const override { return GameStateFactory::GameStates::LEVEL_FAIL; }
    void ChangeGameState() override;
};

} // namespace Zelkor::GameStatesFactory
