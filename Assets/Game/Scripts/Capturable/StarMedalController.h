#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/time/Coroutine.h"

#include "Assets/Game/Scripts/MedalType.h"
#include "Assets/Game/Scripts/Zone/IZoneMedalSpawner.h"

namespace Assets::Game::Scripts::Capturable {

// Scatters star medals from the level's pools around this object (a wrecked zone or a beaten
// defender). Several spawns may run at once. Times in game seconds, distances in world units.
class StarMedalController : public engine::Behaviour, public Zone::IZoneMedalSpawner {
public:
    static constexpr float kSpawnInterval = 0.05f;
    static constexpr float kRaisedHeight = 0.1f; // the other half of the medals rest at 0

    std::int32_t WaitForMedalSpawn = 0;
    float RandomOffsetMultiplier = 0.0f;

    // Needs ObjectPooling::Instance once the first wait is over; the spawn stops at a kind the
    // pool does not hold.
    void SpawnMedals(MedalType medalType, std::int32_t value) override;

private:
    engine::Coroutine SpawnMedalsRoutine(MedalType medalType, std::int32_t value);
};

} // namespace Assets::Game::Scripts::Capturable
