/*
 * Gives a game test an empty world and a temporary data folder, and removes both afterwards.
 */
#include "tests/game/GameFixture.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/GameRegistration.h"
#include "Assets/Game/Scripts/SaveLoad.h"

#include "tests/support/TempFolder.h"

namespace game_tests {

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    RegisterGameTypes();
    engine::SceneManager::ResetAll();
    engine::Tweens::KillAll();
    dataFolder = testing_support::MakeTempFolder("ll-game");
    // The override comes before the two reloads, so that they read the fresh folder.
    engine::DataFolder::SetOverride(dataFolder);
    engine::PlayerPrefs::Reload();
    SaveLoad::Reload();
}

void GameFixture::TearDown() {
    // Tweens are killed before the scene is reset, so none is left to move a destroyed object.
    engine::Tweens::KillAll();
    engine::SceneManager::ResetAll();
    SaveLoad::Reload();
    engine::DataFolder::ClearOverride();
    engine::PlayerPrefs::Reload();
    std::filesystem::remove_all(dataFolder);
    EngineFixture::TearDown();
}

} // namespace game_tests
