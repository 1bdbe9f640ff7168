/*
 * Makes PLAYING available from the factory; MyState must stay unique among the registered state
 * classes.
 */
#pragma once

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameState.h"

namespace Zelkor::GameStatesFactory {

class GameStatePlaying : public GameState {
public:
    GameStateFactory::GameStates MyState() const override { return GameStateFactory::GameStates::PLAYING; }
    void ChangeGameState() override;
};

} // namespace Zelkor::GameStatesFactory
