#include "Assets/Game/Scripts/Managers/UI_Manager/UMMainMenu.h"

#include "Assets/Game/Scripts/GameStateArgument.h"

namespace Assets::Game::Scripts::Managers::UI_Manager {

void UMMainMenu::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(GameStateArgument(param));
}

void UMMainMenu::OnEventRaisedCallback(GameState state) {
    ShowPanel(_mainMenu.Panel, state == GameState::MainMenu);
}

} // namespace Assets::Game::Scripts::Managers::UI_Manager
