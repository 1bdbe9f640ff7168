/*
 * Asks the scene's controller to announce PLAYING, using MyState so the value is written in one
 * place.
 */
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStatePlaying.h"

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateController.h"

namespace Zelkor::GameStatesFactory {

void GameStatePlaying::ChangeGameState() {
    GameStateController::Instance->InvokeOnGameStateChange(MyState());
}

} // namespace Zelkor::GameStatesFactory
