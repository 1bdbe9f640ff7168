/*
 * Sets the menu panel's visibility from the state at every game-state event.
 */
#include "Assets/Game/Scripts/Managers/UI_Manager/UMMainMenu.h"


namespace Assets::Game::Scripts::Managers::UI_Manager {

void UMMainMenu::OnGameState(GameState state) {
    ShowPanel(_mainMenu.Panel, state == GameState::MainMenu);
}

} // namespace Assets::Game::Scripts::Managers::UI_Manager
