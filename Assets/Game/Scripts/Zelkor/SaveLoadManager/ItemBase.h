#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Zelkor::SaveLoadManager {

// A named item and its value; ordered so it can key a price table.
struct ItemBase {
    std::string Name;
    std::int32_t Value = 0;

    friend auto operator<=>(const ItemBase&, const ItemBase&) = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ItemBase, Name, Value)

} // namespace Zelkor::SaveLoadManager
