#pragma once

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateFactory.h"

// The game-side view of our state framework under Zelkor/: what gameplay code may ask of it.
class IGameStateFacade {
public:
    virtual ~IGameStateFacade() = default;
    virtual void ChangeGameState(Zelkor::GameStatesFactory::GameStateFactory::GameStates newState) = 0;
    virtual bool CheckGameState(Zelkor::GameStatesFactory::GameStateFactory::GameStates checkedState) = 0;
    virtual Zelkor::GameStatesFactory::GameStateFactory::GameStates GetCurrentGameState() = 0;
};
