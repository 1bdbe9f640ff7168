/*
 * Sends the controller the MAIN_MENU value that MyState returns; the change goes through the
 * controller's shared instance.
 */
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateMainMenu.h"

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateController.h"

namespace Zelkor::GameStatesFactory {

void GameStateMainMenu::ChangeGameState() {
    GameStateController::Instance->InvokeOnGameStateChange(MyState());
}

} // namespace Zelkor::GameStatesFactory
