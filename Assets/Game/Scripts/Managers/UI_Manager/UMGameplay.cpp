#include "Assets/Game/Scripts/Managers/UI_Manager/UMGameplay.h"

#include <string>

#include "Assets/Game/Scripts/Managers/Level_Manager/LevelManager.h"

namespace Assets::Game::Scripts::Managers::UI_Manager {

void UMGameplay::OnGameState(GameState state) {
    const bool steering = state == GameState::MainMenu || state == GameState::Gameplay;
    // The stick stays in place under the title screen, but only play reads it: keys and a gamepad
    // would otherwise walk the commander about behind the menu.
    joystick->SetEnabled(state == GameState::Gameplay);
    joystick->gameObject()->SetActive(steering);
    joystickChild->interactable = true;
    joystickChild->SetAlpha(1.0f);
    joystickChild->blocksRaycasts = steering;
    if (state == GameState::Gameplay || state == GameState::Recruit) {
        Level_Manager::LevelManager* levels = Level_Manager::LevelManager::Instance();
        const int realLevel = levels != nullptr ? levels->CurrentRealLevel() : 1;
        _gameplay.levelNumber->SetText(_gameplay.LevelText + std::to_string(realLevel));
        ShowPanel(_gameplay.Panel, true);
    } else {
        ShowPanel(_gameplay.Panel, false);
    }
}

} // namespace Assets::Game::Scripts::Managers::UI_Manager
