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

bool CollisionRules::MakesManifoldLazily(const btCollisionShape& shape) {
    return shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE || shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE;
}

// A body's compound may hold colliders on several layers; the broadphase saw their union, so the
// matrix is applied again per child here. `b` is a child of a compound, `a` what it is tested
// against: another collider, or (between two bodies) the other body's whole compound. Against a
// compound, a child whose layer meets none of the other's children is refused at once: the
// nested algorithm Bullet would otherwise run for it refuses every pair inside, so only its cost
// goes. Unless both sides' algorithms make their manifolds lazily, the child is let through as
// before, because re-creating that nested algorithm would make (empty) manifolds.
bool CollisionRules::ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* colliderB = static_cast<const Collider*>(b->getUserPointer());
    if (gInstalled == nullptr || colliderB == nullptr || colliderB->binding() == nullptr) {
        return true;
    }
    const int layerB = colliderB->binding()->layer;
    if (a->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* body = static_cast<const BodyBinding*>(a->getUserPointer());
        if (body == nullptr || (gInstalled->matrix().mask(layerB) & body->layers) != 0) {
            return true;
        }
        return !(body->lazyChildren || MakesManifoldLazily(*b));
    }
    const auto* colliderA = static_cast<const Collider*>(a->getUserPointer());
    if (colliderA == nullptr || colliderA->binding() == nullptr) {
        return true;
    }
    return gInstalled->matrix().Collides(colliderA->binding()->layer, layerB);
}

} // namespace engine
