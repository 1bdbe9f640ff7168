#pragma once

#include "Assets/Game/Scripts/GameStateHandler.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/ScreenRecords.h"

namespace Assets::Game::Scripts::Managers::UI_Manager {

// Shows the main menu in MainMenu and hides it in every other state.
class UMMainMenu : public GameStateHandler {
public:
    MainMenu _mainMenu;

protected:
    void OnGameState(GameState state) override;
};

} // namespace Assets::Game::Scripts::Managers::UI_Manager
