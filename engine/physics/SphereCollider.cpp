/*
 * Builds a Bullet sphere from the collider's radius and the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/ColliderShape.h"

namespace engine {

std::unique_ptr<ColliderShape> SphereCollider::CreateShape(const Vector3& scale, bool /*convexOnly*/) const {
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    auto shape = std::make_unique<ColliderShape>();
    // With radius 0.5 and scale (1, -3, 2) this gives 1.5; the floor keeps a zero scale from
    // making an empty sphere.
    shape->shape = std::make_unique<btSphereShape>(std::max(std::abs(radius) * largest, 1e-3f));
    return shape;
}

} // namespace engine
