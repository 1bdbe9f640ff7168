/*
 * Lets callers change, compare and read the game state without depending on the controller or the
 * state classes behind it.
 */
#pragma once

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateFactory.h"

namespace Zelkor::GameStatesFactory {

class IGameStateFacade {
public:
    virtual ~IGameStateFacade() = default;
    virtual void ChangeGameState(GameStateFactory::GameStates newState) = 0;
    virtual bool CheckGameState(GameStateFactory::GameStates checkedState) = 0;
    virtual GameStateFactory::GameStates GetCurrentGameState() = 0;
};

} // namespace Zelkor::GameStatesFactory
