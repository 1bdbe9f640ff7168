/*
 * Ties the LEVEL_COMPLETE value to a class; the factory calls MyState on a throw-away object to
 * get its table key.
 */
#pragma once

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameState.h"

namespace Zelkor::GameStatesFactory {

class GameStateLevelComplete : public GameState {
public:
    GameStateFactory::GameStates MyState() const override {
        return GameStateFactory::GameStates::LEVEL_COMPLETE;
    }
    void ChangeGameState() override;
};

} // namespace Zelkor::GameStatesFactory
