#pragma once

#include <stdexcept>
#include <variant>
#include <vector>

#include "engine/assets/Value.h"

#include "Assets/Game/Scripts/GameState.h"

// The game state carried as element 0 of a raised argument array. An empty array, or one whose
// first element is not a state, fails the caller's operation.
inline GameState GameStateArgument(const std::vector<engine::Value>& param) {
    if (param.empty() || !std::holds_alternative<int>(param.front())) {
        throw std::out_of_range("the game-state event passed no state");
    }
    return static_cast<GameState>(std::get<int>(param.front()));
}
