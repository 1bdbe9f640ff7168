/*
 * Asks the asset database for the asset on each call and treats a missing asset and one of another
 * type alike, throwing with the first load error when there is one.
 */
#include "Assets/Game/Scripts/GameSetting.h"

#include <stdexcept>
#include <vector>

#include "engine/assets/AssetDatabase.h"

GameSetting& GameSetting::Instance() {
    std::vector<engine::LoadError> errors;
    auto* setting = dynamic_cast<GameSetting*>(engine::AssetDatabase::LoadAsset(kAssetPath, errors));
    if (setting == nullptr) {
        throw std::runtime_error("cannot load " + kAssetPath +
                                 (errors.empty() ? std::string() : ": " + errors.front().message));
    }
    return *setting;
}
