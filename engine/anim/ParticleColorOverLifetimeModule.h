#pragma once

#include "engine/anim/ColorGradient.h"

namespace engine {

// Tints each particle by the gradient at its age (0 at birth, 1 at death), on top of its start colour.
struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    ColorGradient gradient;
};

} // namespace engine
