#pragma once

#include "Assets/Game/Scripts/ScriptableBase.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateFactory.h"

namespace Zelkor::GameStatesFactory {

// The framework's current and previous state, shared by every user of the framework for the run.
class GameStateDataScriptable : public ScriptableBase {
public:
    GameStateFactory::GameStates PrevGameState = GameStateFactory::GameStates::MAIN_MENU;
    GameStateFactory::GameStates CurrentGameState = GameStateFactory::GameStates::MAIN_MENU;
    GameStateFactory::GameStates TestGameState = GameStateFactory::GameStates::MAIN_MENU;

    // Records the change without announcing it.
    void ChangeState(GameStateFactory::GameStates state);
    // Configuration-view hook: changes to TestGameState; a state without a class is ignored.
    void TestState();
};

} // namespace Zelkor::GameStatesFactory
