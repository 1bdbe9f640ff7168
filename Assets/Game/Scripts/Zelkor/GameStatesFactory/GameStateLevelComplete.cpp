/*
 * Announces LEVEL_COMPLETE through the scene's controller, taking the value from MyState so it
 * agrees with the factory key.
 */
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateLevelComplete.h"

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateController.h"

namespace Zelkor::GameStatesFactory {

void GameStateLevelComplete::ChangeGameState() {
    GameStateController::Instance->InvokeOnGameStateChange(MyState());
}

} // namespace Zelkor::GameStatesFactory
