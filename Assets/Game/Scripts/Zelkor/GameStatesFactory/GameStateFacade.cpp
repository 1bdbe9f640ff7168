/*
 * Turns a requested state value into an object that announces the change, and reads the current
 * state back from the controller's data.
 */
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateFacade.h"

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameState.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateController.h"

namespace Zelkor::GameStatesFactory {

void GameStateFacade::ChangeGameState(GameStateFactory::GameStates newState) {
    // The object is owned here and is destroyed as soon as its change call returns.
    if (auto state = GameStateFactory::GetGameState(newState)) {
        state->ChangeGameState();
    }
}

bool GameStateFacade::CheckGameState(GameStateFactory::GameStates checkedState) {
    return GetCurrentGameState() == checkedState;
}

GameStateFactory::GameStates GameStateFacade::GetCurrentGameState() {
    return GameStateController::Instance->GameStateData->CurrentGameState;
}

} // namespace Zelkor::GameStatesFactory
