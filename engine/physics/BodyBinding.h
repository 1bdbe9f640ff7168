#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/SteppedWorld.h"
#include "engine/physics/MotionMemo.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class Collider;
class Rigidbody;

// What the physics world keeps for one live rigid body. Internal to the physics module.
struct BodyBinding {
    static constexpr int kUserIndex = 2;

    Rigidbody* rigidbody = nullptr;
    size_t slot = 0; // index in the world's body list
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    bool dirty = true;               // compound or filtering needs rebuilding
    std::vector<Collider*> children; // solid colliders, in compound order
    std::vector<Collider*> triggers; // trigger colliders riding along
    uint32_t layers = 0;             // union of the children's layers, as bits
    // Every child is a capsule or a convex hull: Bullet pairs such a child with any convex shape
    // through an algorithm that makes its contact manifold only when it first runs.
    bool lazyChildren = true;

    // Settings the Bullet body was last given.
    float mass = -1.0f;
    bool kinematic = false;
    bool gravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    uint64_t transformVersion = UINT64_MAX;
    uint64_t poseStamp = 0; // moves on whenever the Bullet body's pose may have changed
    uint64_t childPoses = 0; // moves on whenever a child's place in the compound is set
    btTransform beforeStep;
    std::optional<Vector3> pendingPosition;
    std::optional<Quaternion> pendingRotation;
    bool movedByCall = false; // MovePosition/MoveRotation placed it for this step
    // Last, so that the fields every sync reads share their cache lines as before.
    BoxInputs box;
    MotionMemo motion;
};

} // namespace engine
