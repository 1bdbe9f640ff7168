#include "engine/physics/CollisionRules.h"

#include <bit>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/BodyBinding.h"
#include "engine/physics/ColliderBinding.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
const CollisionRules* gInstalled = nullptr;
} // namespace

bool CollisionRules::Allows(const Side& a, const Side& b) const {
    if (a.body != nullptr && a.body == b.body) {
        return false;
    }
    if (!matrix_.AnyCollide(a.layers, b.layers)) {
        return false;
    }
    if (a.trigger || b.trigger) {
        return a.body != nullptr || b.body != nullptr;
    }
    return a.dynamic || b.dynamic;
}

bool CollisionRules::Pushes(const Side& a, const Side& b) const {
    for (uint32_t layers = a.layers; layers != 0; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        if ((matrix_.mask(layer) & pushes_.mask(layer) & b.layers) != 0) {
            return true;
        }
    }
    return false;
}

bool CollisionRules::Allows(const Collider& a, const Collider& b) const {
    return Allows(SideOf(a), SideOf(b));
}

CollisionRules::Side CollisionRules::SideOf(const Collider& collider) {
    Side side;
    const ColliderBinding* binding = collider.binding();
    if (binding == nullptr) {
        return side;
    }
    side.layers = 1u << binding->layer;
    side.trigger = binding->trigger;
    if (binding->body != nullptr) {
        const BodyBinding* body = binding->body->binding();
        side.body = body;
        side.dynamic = body != nullptr && !body->kinematic;
    }
    return side;
}

CollisionRules::Side CollisionRules::SideOf(const btCollisionObject& object) {
    if (object.getUserIndex() == ColliderBinding::kUserIndex) {
        return SideOf(*static_cast<const ColliderBinding*>(object.getUserPointer())->collider);
    }
    Side side;
    if (object.getUserIndex() == BodyBinding::kUserIndex) {
        const auto* body = static_cast<const BodyBinding*>(object.getUserPointer());
        side.layers = body->layers;
        side.body = body;
        side.dynamic = !body->kinematic;
    }
    return side;
}

bool CollisionRules::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    return Allows(SideOf(*a), SideOf(*b));
}

void CollisionRules::Install() const {
    gInstalled = this;
    gCompoundChildShapePairCallback = &CollisionRules::ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &CollisionRules::ChildShapesCollide;
}

// A body's compound may hold colliders on several layers; the broadphase saw their union, so the
// matrix is applied again per child here.
bool CollisionRules::ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* colliderA = static_cast<const Collider*>(a->getUserPointer());
    const auto* colliderB = static_cast<const Collider*>(b->getUserPointer());
    if (gInstalled == nullptr || colliderA == nullptr || colliderB == nullptr ||
        colliderA->binding() == nullptr || colliderB->binding() == nullptr) {
        return true;
    }
    return gInstalled->matrix().Collides(colliderA->binding()->layer, colliderB->binding()->layer);
}

} // namespace engine
