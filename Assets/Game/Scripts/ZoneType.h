#pragma once

#include <cstdint>

// Condition of a map zone.
enum class ZoneType : std::uint8_t {
    Normal = 0,
    Locked = 1,
    Destroyed = 2,
};
