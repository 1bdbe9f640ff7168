#pragma once

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace engine {

// Exact sphere-against-shape overlap for the shapes colliders build (sphere, box, capsule, convex
// hull, triangle mesh); touching counts. Internal to the physics module.
class SphereOverlap {
public:
    static bool Test(const btCollisionShape& shape, const btTransform& pose, const btVector3& center,
                     btScalar radius);
};

} // namespace engine
