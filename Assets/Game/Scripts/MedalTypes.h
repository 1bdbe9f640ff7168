#pragma once

#include <cstdint>

// Medal grades with an empty value in front: Bronze is 1 here but 0 in MedalType.
enum class MedalTypes : std::uint8_t {
    None = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
};
