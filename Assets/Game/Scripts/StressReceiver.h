#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

// Shakes its object (the main camera) by trauma: trauma decays by 1 per second and the shake is
// trauma to a power, applied as smooth noise to the local position (units) and angles (degrees).
// Switched on, it switches itself off after 4 s; switched off, it primes a full shake for next time.
class StressReceiver : public engine::Behaviour {
public:
    static constexpr float kSelfDisableSeconds = 4.0f;
    static constexpr float kNoiseSpeed = 25.0f; // noise samples per second of game time
    // Every receiver's shake is scaled by this, [0, 1]: the player's reduced-shake choice.
    static inline float ShakeScale = 1.0f;

    float _trauma = 0.0f;
    engine::Vector3 _lastPosition;
    engine::Vector3 _lastRotation;
    float TraumaExponent = 1.0f;
    engine::Vector3 MaximumAngularShake{5.0f, 5.0f, 5.0f};
    engine::Vector3 MaximumTranslationShake{0.75f, 0.75f, 0.75f};

    void InduceStress(float Stress);
    void InvokeWaitForDisable();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Three smooth channels in -1 … 1, from noise rows firstRow … firstRow + 2.
    static engine::Vector3 Channels(int firstRow);
};
