/*
 * Advances the player's progress when the game state becomes LevelComplete and ignores every other
 * state.
 */
#include "Assets/Game/Scripts/Managers/Level_Manager/LMLevelComplete.h"

#include "Assets/Game/Scripts/Managers/Level_Manager/LevelManager.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

void LMLevelComplete::OnGameState(GameState state) {
    if (state != GameState::LevelComplete) {
        return;
    }
    _startLevel.SetValue(LevelManager::RaiseCounter(_startLevel.Value(), 1));
    LevelManager* manager = LevelManager::Instance();
    // Without a manager only the real level stays as it was; the level counter is still raised and
    // saved.
    if (manager != nullptr) {
        manager->SetCurrentRealLevel(LevelManager::RaiseCounter(manager->CurrentRealLevel(), 1));
    }
    SaveLoad::Save(SaveKeys::_level.Key, _startLevel.Value());
    SaveLoad::SaveProgress();
}

} // namespace Assets::Game::Scripts::Managers::Level_Manager
