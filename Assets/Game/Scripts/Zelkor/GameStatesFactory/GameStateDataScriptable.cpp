/*
 * Keeps the current and previous state values, and lets a test state be entered through the same
 * factory-made objects that other callers use.
 */
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateDataScriptable.h"

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameState.h"

namespace Zelkor::GameStatesFactory {

void GameStateDataScriptable::ChangeState(GameStateFactory::GameStates state) {
    // Must come before the overwrite, or both fields would hold the new state.
    PrevGameState = CurrentGameState;
    CurrentGameState = state;
}

void GameStateDataScriptable::TestState() {
    if (auto gameState = GameStateFactory::GetGameState(TestGameState)) {
        gameState->ChangeGameState();
    }
}

} // namespace Zelkor::GameStatesFactory
