/*
 * Turns one state change into an update of the data asset, a general event and then the event for
 * that state.
 */
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateController.h"

namespace Zelkor::GameStatesFactory {

void GameStateController::InvokeOnGameStateChange(GameStateFactory::GameStates state) {
    // Recording comes first, so listeners run after the asset has been told of the new state.
    GameStateData->ChangeState(state);
    OnGameStateChange.Invoke(state);
    // A value outside these five raises the general event alone.
    switch (state) {
    case GameStateFactory::GameStates::MAIN_MENU:
        OnGameStateChangeMainMenu.Invoke();
        break;
    case GameStateFactory::GameStates::PLAYING:
        OnGameStateChangePlaying.Invoke();
        break;
    case GameStateFactory::GameStates::LEVEL_COMPLETE:
        OnGameStateChangeLevelComplete.Invoke();
        break;
    case GameStateFactory::GameStates::LEVEL_FAIL:
        OnGameStateChangeLevelFail.Invoke();
        break;
    case GameStateFactory::GameStates::FINAL_MOMENTUM:
        OnGameStateChangeFinalMomentum.Invoke();
        break;
    }
}

void GameStateController::Awake() {
    Instance = this;
}

void GameStateController::OnDestroy() {
    // Destroying an older controller must not clear the reference to one that woke later.
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Zelkor::GameStatesFactory
