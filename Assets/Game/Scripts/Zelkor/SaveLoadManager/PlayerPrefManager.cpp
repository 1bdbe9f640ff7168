/*
 * Reads and writes one integer preference under a fixed key.
 */
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/PlayerPrefManager.h"

#include "engine/platform/PlayerPrefs.h"

namespace Zelkor::SaveLoadManager {

namespace {
constexpr int kFirstLevel = 1;
}

int PlayerPrefManager::LoadLevelProgress() {
    if (engine::PlayerPrefs::HasKey(_levelProgressionKey)) {
        return engine::PlayerPrefs::GetInt(_levelProgressionKey);
    }
    // Storing the default makes the key exist, so later loads take the branch above.
    engine::PlayerPrefs::SetInt(_levelProgressionKey, kFirstLevel);
    return kFirstLevel;
}

void PlayerPrefManager::SaveLevelProgress(int level) {
    engine::PlayerPrefs::SetInt(_levelProgressionKey, level);
}

} // namespace Zelkor::SaveLoadManager
