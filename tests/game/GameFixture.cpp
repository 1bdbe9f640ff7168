#include "tests/game/GameFixture.h"

#include <atomic>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/GameRegistration.h"
#include "Assets/Game/Scripts/SaveLoad.h"

namespace game_tests {

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    RegisterGameTypes();
    engine::SceneManager::ResetAll();
    engine::Tweens::KillAll();
    static std::atomic<int> counter = 0;
    dataFolder = std::filesystem::temp_directory_path() /
                 ("ll_game_tests_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    engine::DataFolder::SetOverride(dataFolder);
    engine::PlayerPrefs::Reload();
    SaveLoad::Reload();
}

void GameFixture::TearDown() {
    engine::Tweens::KillAll();
    engine::SceneManager::ResetAll();
    SaveLoad::Reload();
    engine::DataFolder::ClearOverride();
    engine::PlayerPrefs::Reload();
    std::filesystem::remove_all(dataFolder);
    EngineFixture::TearDown();
}

} // namespace game_tests
