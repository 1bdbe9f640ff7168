#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Coroutine.h"

// An explosion-like object: after `Delay` seconds it plays its particles and adds trauma to every
// stress receiver within `Range` units, most at its centre.
class TraumaInducer : public engine::Behaviour {
public:
    float Delay = 1.0f;
    float MaximumStress = 0.6f;
    float Range = 45.0f;

    void PlayParticles();
    // The trauma added at `distance` units; none beyond `Range`.
    float StressAt(float distance) const;

    void Start() override;

private:
    engine::Coroutine Act();
};
