#pragma once

#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistry.h"

namespace looplegion {

// An enumeration value as the dump shows it: its registered name, or its number when it has none.
template <typename E> nlohmann::json EnumName(E value) {
    const engine::EnumInfo* info = engine::TypeRegistry::FindEnum(typeid(E));
    const std::string* name = info != nullptr ? info->NameOf(static_cast<int>(value)) : nullptr;
    return name != nullptr ? nlohmann::json(*name) : nlohmann::json(static_cast<int>(value));
}

} // namespace looplegion
