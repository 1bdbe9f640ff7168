#pragma once

#include <cstdint>

// Which movement component an enemy group steers its members through.
enum class EnemyType : std::uint8_t {
    Patrol = 0,
    Smart = 1,
};
