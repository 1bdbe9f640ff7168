#pragma once

#include <cstdint>

// The side that fired a shot.
enum class HumanType : std::uint8_t {
    Player = 0,
    Enemy = 1,
};
