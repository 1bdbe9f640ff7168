#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around center; size in local units.
class BoxCollider : public Collider {
public:
    Vector3 size{1.0f, 1.0f, 1.0f};

    void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const override;
    ShapeParams shapeParams() const override { return {size.x, size.y, size.z, 0.0f}; }
    std::unique_ptr<ColliderShape> CreateShape(const Vector3& scale, bool convexOnly) const override;
};

} // namespace engine
