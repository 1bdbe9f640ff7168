#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around center: radius and total height (end to end, at least 2 × radius) in local
// units, along the local axis `direction` (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ShapeParams shapeParams() const override { return {radius, height, static_cast<float>(direction), 0.0f}; }
    std::unique_ptr<ColliderShape> CreateShape(const Vector3& scale, bool convexOnly) const override;
};

} // namespace engine
