/*
 * Turns a box collider into world-space triangles or a Bullet box with the scale baked in.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PrimitiveMesh.h"

namespace engine {

namespace {
constexpr float kMinHalfExtent = 1e-3f;
constexpr float kMaxMargin = 0.04f;
} // namespace

// Passes the unscaled half size, because AppendWorld applies the transform, scale included.
void BoxCollider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    std::vector<Vector3> local;
    std::vector<int> localTriangles;
    PrimitiveMesh::Box(center, size * 0.5f, local, localTriangles);
    AppendWorld(local, localTriangles, vertices, triangles);
}

// Mirrored scales are made positive and flat sides raised to kMinHalfExtent, so no side reaches
// zero. Half extents (0.5, 0.5, 0.1) get a margin of min(0.04, 0.01) = 0.01. The centre is not
// part of the shape.
std::unique_ptr<ColliderShape> BoxCollider::CreateShape(const Vector3& scale, bool /*convexOnly*/) const {
    const btVector3 half(std::max(std::abs(size.x * scale.x) * 0.5f, kMinHalfExtent),
                         std::max(std::abs(size.y * scale.y) * 0.5f, kMinHalfExtent),
                         std::max(std::abs(size.z * scale.z) * 0.5f, kMinHalfExtent));
    auto shape = std::make_unique<ColliderShape>();
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet's box margin lies inside the extents; keep it well below the thinnest side.
    box->setMargin(std::min(kMaxMargin, std::min({half.x(), half.y(), half.z()}) * 0.1f));
    shape->shape = std::move(box);
    return shape;
}

} // namespace engine
