#include "Assets/Game/Scripts/MainMenuUI.h"

#include "Assets/Game/Scripts/Managers/GamePlayManager.h"

using Assets::Game::Scripts::Managers::GamePlayManager;

void MainMenuUI::Awake() {
    GamePlayManager::Instance->MainMenu();
}

void MainMenuUI::OnTapToPlay() {
    GamePlayManager::Instance->Gameplay();
}
