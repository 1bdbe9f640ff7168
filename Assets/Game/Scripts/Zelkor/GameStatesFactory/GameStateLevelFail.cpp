/*
 * Hands LEVEL_FAIL, as MyState reports it, to the controller, which must exist when the change is
 * requested.
 */
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateLevelFail.h"

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateController.h"

namespace Zelkor::GameStatesFactory {

void GameStateLevelFail::ChangeGameState() {
    GameStateController::Instance->InvokeOnGameStateChange(MyState());
}

} // namespace Zelkor::GameStatesFactory
