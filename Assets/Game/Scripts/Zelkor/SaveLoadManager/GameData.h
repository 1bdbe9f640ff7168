#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/PlayerData.h"

namespace Zelkor::SaveLoadManager {

// The framework's sample record: a level, a player and item prices by item name.
struct GameData {
    std::int32_t CurrentLevel = 0;
    Zelkor::SaveLoadManager::PlayerData PlayerData;
    std::map<std::string, float> ItemPrices;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameData, CurrentLevel, PlayerData, ItemPrices)

} // namespace Zelkor::SaveLoadManager
