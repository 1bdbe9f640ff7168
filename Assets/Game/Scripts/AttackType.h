#pragma once

#include <cstdint>

// How a weapon attacks.
enum class AttackType : std::uint8_t {
    Melee = 0,
    Range = 1,
};
