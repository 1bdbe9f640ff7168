#pragma once

#include <string>

namespace Zelkor::SaveLoadManager {

// A level-progress integer in the stored preferences.
class PlayerPrefManager {
public:
    // The stored level, or 1 (then also stored) on a fresh install.
    int LoadLevelProgress();
    void SaveLevelProgress(int level);

private:
    std::string _levelProgressionKey = "CurrentLevel";
};

} // namespace Zelkor::SaveLoadManager
