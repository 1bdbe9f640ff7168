#pragma once

#include "engine/scene/Behaviour.h"

namespace Assets::Game::Scripts::Utilities {

// Gives a pooled object a pop-in scale shake every time it is switched on.
class SpawnedObject : public engine::Behaviour {
public:
    static constexpr float kShakeDuration = 0.5f; // seconds
    static constexpr float kShakeStrength = 0.5f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f; // degrees

    void OnEnable() override;
};

} // namespace Assets::Game::Scripts::Utilities
