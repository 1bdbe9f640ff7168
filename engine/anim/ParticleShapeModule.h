#pragma once

#include "engine/core/RandomStream.h"
#include "engine/core/Vector3.h"

namespace engine {

// Hemisphere and cone open along the system's local up (+Y).
enum class ParticleShapeType { Sphere, Hemisphere, Cone };

// Where particles start and which way they fly, in the system's local space.
struct ParticleShapeModule {
    bool enabled = true; // off: from the origin, straight up
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1.0f; // units: of the sphere, or of the cone's base
    float angle = 25.0f; // degrees between the cone's axis and its side

    void Sample(RandomStream& random, Vector3& position, Vector3& direction) const;
};

} // namespace engine
