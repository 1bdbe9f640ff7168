#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around center; radius in local units, scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ShapeParams shapeParams() const override { return {radius, 0.0f, 0.0f, 0.0f}; }
    std::unique_ptr<ColliderShape> CreateShape(const Vector3& scale, bool convexOnly) const override;
};

} // namespace engine
