#pragma once

#include <vector>

#include "engine/anim/ParticleBurst.h"

namespace engine {

// How many particles a playing system makes: a steady rate plus bursts.
struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f; // particles per second
    std::vector<ParticleBurst> bursts;
};

} // namespace engine
