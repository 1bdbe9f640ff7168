/*
 * Filters and gathers the hits of a Bullet ray test by layer mask and trigger setting. Bullet asks
 * needsCollision about whole objects first, then passes hits on their shapes to addSingleResult,
 * which finds the collider and applies the same filter to it. Depending on all_, the result is the
 * closest hit alone or the nearest hit of each collider.
 */
#include "engine/physics/RayCollector.h"

#include "engine/physics/BodyBinding.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBinding.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool RayCollector::Accepts(const Collider& collider) const {
    return mask_.Contains(collider.gameObject()->layer()) && (triggers_ || !collider.binding()->trigger);
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The user index tells what type the user pointer has, so it must be checked before the cast.
    if (object->getUserIndex() == ColliderBinding::kUserIndex) {
        return Accepts(*static_cast<const ColliderBinding*>(object->getUserPointer())->collider);
    }
    if (object->getUserIndex() == BodyBinding::kUserIndex) {
        const auto* body = static_cast<const BodyBinding*>(object->getUserPointer());
        // One acceptable child lets the whole body through, as the child that is hit isn't known
        // yet; addSingleResult filters again by child.
        for (const Collider* child : body->children) {
            if (Accepts(*child)) {
                return true;
            }
        }
    }
    return false;
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const btCollisionObject& object = *result.m_collisionObject;
    // Inside a compound Bullet reports the child's index as the triangle index.
    const int child = object.getUserIndex() == BodyBinding::kUserIndex && result.m_localShapeInfo != nullptr
                          ? result.m_localShapeInfo->m_triangleIndex
                          : -1;
    Collider* collider = PhysicsWorld::ColliderOf(object, child);
    if (collider == nullptr || !Accepts(*collider)) {
        // Returning the unchanged fraction keeps the ray at its length, so a refused collider
        // doesn't hide those behind it.
        return m_closestHitFraction;
    }
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Bullet's hasHit() goes by this pointer.
    m_collisionObject = &object;
    if (!all_) {
        // Shortening the ray makes Bullet drop farther hits, so a later one can replace the stored
        // hit without a comparison.
        m_closestHitFraction = result.m_hitFraction;
        hits_.assign(1, Hit{collider, result.m_hitFraction, normal.normalized()});
        return result.m_hitFraction;
    }
    // A collider can be hit more than once, for example on several triangles: fractions 0.7, 0.4
    // and 0.5 leave 0.4. The ray isn't shortened here, so colliders farther away are still
    // reported.
    for (Hit& hit : hits_) {
        if (hit.collider == collider) {
            if (result.m_hitFraction < hit.fraction) {
                hit = Hit{collider, result.m_hitFraction, normal.normalized()};
            }
            return m_closestHitFraction;
        }
    }
    hits_.push_back(Hit{collider, result.m_hitFraction, normal.normalized()});
    return m_closestHitFraction;
}

} // namespace engine
