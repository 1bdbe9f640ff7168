/*
 * Holds a player's values, items and item prices, with the JSON conversions that saving needs.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/ItemBase.h"

namespace Zelkor::SaveLoadManager {

struct PlayerData {
    std::int32_t Health = 0;
    float Speed = 0.0f;
    std::vector<ItemBase> PlayerItems;
    // Keyed by the whole item, so items with equal names but different values have separate
    // prices.
    std::map<ItemBase, float> ItemPrices;
};

// Loading requires every listed field, so adding one makes earlier files fail to load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerData, Health, Speed, PlayerItems, ItemPrices)

} // namespace Zelkor::SaveLoadManager
