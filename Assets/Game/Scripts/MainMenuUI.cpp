/*
 * Leaves the main menu for gameplay on a tap or a key press. Awake puts the game into the MainMenu
 * state, and Update heeds the keys only in that state. Both go through GamePlayManager::Instance,
 * so that manager's Awake must have run first.
 */
#include "Assets/Game/Scripts/MainMenuUI.h"

#include <SDL_keycode.h>

#include "engine/ui/Input.h"

#include "Assets/Game/Scripts/Managers/GamePlayManager.h"

using Assets::Game::Scripts::Managers::GamePlayManager;

void MainMenuUI::Awake() {
    GamePlayManager::Instance->MainMenu();
}

void MainMenuUI::Update() {
    if (GamePlayManager::Instance->GameState() != GameState::MainMenu) {
        return;
    }
    if (engine::Input::GetKeyDown(SDLK_SPACE) || engine::Input::GetKeyDown(SDLK_RETURN) ||
        engine::Input::GetKeyDown(SDLK_KP_ENTER)) {
        OnTapToPlay();
    }
}

void MainMenuUI::OnTapToPlay() {
    GamePlayManager::Instance->Gameplay();
}
