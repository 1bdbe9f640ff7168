#pragma once

#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/LayerCollisionMatrix.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Collider;

// Who may touch whom: the layer matrix, plus a trigger pair needs a rigid body on one side and a
// contact needs a non-kinematic body on one side; nothing touches its own body. Serves as Bullet's
// broadphase filter, so refused pairs cost nothing later. A second matrix says which touching
// layers push each other apart; pairs that only touch report their contacts and pass through.
// Internal to the physics module.
class CollisionRules : public btOverlapFilterCallback {
public:
    // One side of a pair: a collider's own Bullet object, or a body's compound of colliders.
    struct Side {
        uint32_t layers = 0;
        bool trigger = false;
        const void* body = nullptr; // the BodyBinding it moves with, if any
        bool dynamic = false;       // that body is not kinematic
    };

    LayerCollisionMatrix& matrix() { return matrix_; }
    const LayerCollisionMatrix& matrix() const { return matrix_; }
    LayerCollisionMatrix& pushes() { return pushes_; }
    const LayerCollisionMatrix& pushes() const { return pushes_; }

    bool Allows(const Side& a, const Side& b) const;
    // Between two live colliders, as the physics world has them.
    bool Allows(const Collider& a, const Collider& b) const;
    // Whether a touching pair pushes apart: some pair of its layers both collides and pushes.
    bool Pushes(const Side& a, const Side& b) const;
    static Side SideOf(const btCollisionObject& object);
    static Side SideOf(const Collider& collider);

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    // Routes Bullet's child-shape pair hooks of compound shapes to these rules (one world at a time).
    void Install() const;
    // Bullet meets this shape with any other convex shape through its convex-convex algorithm,
    // which makes no contact manifold before it first runs.
    static bool MakesManifoldLazily(const btCollisionShape& shape);

private:
    static bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b);
    LayerCollisionMatrix matrix_;
    LayerCollisionMatrix pushes_;
};

} // namespace engine
