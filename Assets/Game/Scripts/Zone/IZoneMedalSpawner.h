#pragma once

#include <cstdint>

#include "Assets/Game/Scripts/MedalType.h"

namespace Assets::Game::Scripts::Zone {

// Scatters star medals out of a destroyed zone; the star medal controller implements it.
class IZoneMedalSpawner {
public:
    virtual ~IZoneMedalSpawner() = default;
    // Starts the spawn and returns at once; a count of 0 or less spawns nothing.
    virtual void SpawnMedals(MedalType medalType, std::int32_t value) = 0;
};

} // namespace Assets::Game::Scripts::Zone
