#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/SteppedWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
class Transform;

// What a compound child's place in its body was last worked out from, and that place: the same
// world placements bit for bit give the same place.
struct ChildPlacement {
    Matrix4x4 child;
    Quaternion childRotation;
    Vector3 center;
    Matrix4x4 body;
    Quaternion bodyRotation;
    btTransform local;
    bool valid = false;
};

// What the physics world keeps for one live collider. Internal to the physics module.
struct ColliderBinding {
    // btCollisionObject user index of a collider's own object (see BodyBinding for bodies).
    static constexpr int kUserIndex = 1;

    Collider* collider = nullptr;
    size_t slot = 0; // index in the world's collider list
    std::unique_ptr<ColliderShape> shape;
    // Own Bullet object of a static collider or a trigger; solid colliders of a rigid body live in
    // the body's compound shape instead.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    Rigidbody* body = nullptr;
    int childIndex = -1; // position in the body's compound

    // What the Bullet state was built from.
    Collider::ShapeParams params{};
    Vector3 center;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    int layer = 0;
    bool trigger = false;
    Transform* parent = nullptr;
    uint64_t transformVersion = UINT64_MAX;
    uint64_t bodyVersion = UINT64_MAX;
    // Moves on whenever the shape's own pose (its object, or its place in the body's compound)
    // is set again; the overlap grid refreshes only the entries whose stamps moved.
    uint64_t poseStamp = 0;
    int gridEntry = -1; // its entry in the overlap grid, once a refresh has seen it
    bool needsBind = true;
    // Last, so that the fields every sync reads share their cache lines as before.
    BoxInputs box; // of its own Bullet object
    ChildPlacement placement; // of a body's compound child
};

} // namespace engine
