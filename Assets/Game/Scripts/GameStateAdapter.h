/*
 * Lets code that knows only IGameStateFacade drive the framework's game states; the facade is held
 * by value, so each adapter owns one, and the adapter adds no checks or state of its own.
 */
#pragma once

#include "Assets/Game/Scripts/IGameStateFacade.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateFacade.h"

// Forwards to the framework's facade.
class GameStateAdapter : public IGameStateFacade {
public:
    using GameStates = Zelkor::GameStatesFactory::GameStateFactory::GameStates;

    Zelkor::GameStatesFactory::GameStateFacade Facade;

    void ChangeGameState(GameStates newState) override { Facade.ChangeGameState(newState); }
    bool CheckGameState(GameStates checkedState) override { return Facade.CheckGameState(checkedState); }
    GameStates GetCurrentGameState() override { return Facade.GetCurrentGameState(); }
};
