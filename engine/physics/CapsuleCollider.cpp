/*
 * Builds the Bullet capsule for a capsule collider, with the world scale baked into radius and
 * length.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/ColliderShape.h"

namespace engine {

std::unique_ptr<ColliderShape> CapsuleCollider::CreateShape(const Vector3& scale, bool /*convexOnly*/) const {
    // Out-of-range directions go to the nearest axis: -1 acts as X, 7 as Z.
    const int axis = std::clamp(direction, 0, 2);
    const float along = std::abs(scale[axis]);
    // The larger of the two cross scales wins, keeping the section round. Along Y with radius 0.5,
    // height 2 and scale (1, 2, 3), r is 1.5 and the straight part 4 - 3 = 1.
    const float across = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
    const float r = std::max(std::abs(radius) * across, 1e-3f);
    // Bullet measures the straight part between the two half spheres.
    const float straight = std::max(std::abs(height) * along - 2.0f * r, 0.0f);
    auto shape = std::make_unique<ColliderShape>();
    switch (axis) {
    case 0:
        shape->shape = std::make_unique<btCapsuleShapeX>(r, straight);
        break;
    case 2:
        shape->shape = std::make_unique<btCapsuleShapeZ>(r, straight);
        break;
    default:
        shape->shape = std::make_unique<btCapsuleShape>(r, straight);
        break;
    }
    return shape;
}

} // namespace engine
