#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

// One live particle. `position`, `size` and `color` are what the renderer draws (world units).
struct Particle {
    Vector3 position;  // world space
    float size = 1.0f; // units
    Color color;
    float remainingLifetime = 0.0f; // seconds
    float startLifetime = 0.0f;     // seconds

    Vector3 simulatedPosition; // in the system's simulation space
    Vector3 velocity;          // simulation space, units per second
    float startSize = 1.0f;
    Color startColor;
};

} // namespace engine
