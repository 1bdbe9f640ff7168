#pragma once

#include <string>

#include "Assets/Game/Scripts/ScriptableBase.h"

// Build information of the game (asset "GameSetting" among the program's resources). Nothing in
// the game reads it.
class GameSetting : public ScriptableBase {
public:
    static inline const std::string kAssetPath = "Assets/Game/Data/GameSetting.json";

    bool developmentMode = false;
    std::string orginizationName;
    std::string gameName;
    std::string packageName;
    std::string version;
    std::string build;
    std::string signingTeamID;
    std::string icon;

    // Loaded on first use; throws when the asset cannot be read.
    static GameSetting& Instance();
    void ApplySetting() {}
};
