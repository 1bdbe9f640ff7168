#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Vector3.h"
#include "engine/physics/SteppedWorld.h"
#include "engine/physics/CollisionRules.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/QueryGrid.h"

namespace engine {

class Collider;
class Rigidbody;
struct BodyBinding;
struct ColliderBinding;

// The one Bullet dynamics world behind the Physics API. Components join it in OnEnable and leave
// it in OnDisable; structural work (shapes, compounds, re-filtering) is batched until the next
// Flush. Transform moves are picked up by SyncTransforms (every step and every frame start).
// Internal to the physics module.
class PhysicsWorld {
public:
    // Null once the process is shutting down and the world has gone.
    static PhysicsWorld* Instance();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddCollider(Collider& collider);
    // Ends the collider's pairs with exit callbacks.
    void RemoveCollider(Collider& collider, bool notify = true);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // The component is being freed without its OnDisable (process teardown): leave quietly.
    void Forget(Collider& collider) { RemoveCollider(collider, false); }

    // Carries out pending structural changes.
    void Flush();
    // Flush, then follow every transform and field change.
    void SyncTransforms();
    // One simulation step of `seconds`, then the trigger and contact callbacks.
    void Step(float seconds);
    // Pushes a body's fields (mass, gravity, constraints) to Bullet now.
    void ApplySettings(BodyBinding& body);
    // Checks that the collider and body lists, the bindings and the Bullet objects agree; a failed
    // check is a bug here and asserts. Tests call it after every step.
    void Validate() const;

    btDiscreteDynamicsWorld& dynamics() { return *world_; }
    // The overlap-query grid, brought up to date with the world.
    QueryGrid& grid();
    CollisionRules& rules() { return rules_; }
    // The layer matrix changed: every pair is filtered again at the next Flush.
    void RulesChanged() { rulesDirty_ = true; }
    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);
    const std::vector<Collider*>& colliders() const { return colliders_; }
    const ContactTracker& contacts() const { return contacts_; }
    // Touch-only pairs the last step did not run again: settled, and neither side moved since.
    size_t settledPairsSkipped() const;
    // Bumped each time a solid collider on the layer joins or leaves the world.
    uint64_t layerVersion(int layer) const { return layerVersions_[layer]; }

    // The collider behind a Bullet object; childIndex picks the child of a body's compound.
    static Collider* ColliderOf(const btCollisionObject& object, int childIndex);
    // World pose of a live collider's shape.
    btTransform ShapePose(const ColliderBinding& binding) const;

private:
    void Bind(Collider& collider);
    void Detach(Collider& collider);
    void RebuildCompound(BodyBinding& body);
    void RebuildBody(BodyBinding& body);
    void AddObject(ColliderBinding& binding);
    void RemoveObject(ColliderBinding& binding);
    void CheckCollider(Collider& collider);
    void CheckBody(BodyBinding& body);
    void SyncBodyPose(BodyBinding& body);
    void WriteBack(BodyBinding& body);
    void RefreshAabb(BodyBinding& body);
    void RefilterAll();
    void TakeOutOfWorld(BodyBinding& body);
    void BumpLayer(int layer) { ++layerVersions_[layer]; }
    void Changed() { ++version_; }
    uint64_t NextStamp() { return ++stamp_; }

    // Declared before the Bullet objects: the broadphase keeps a pointer to it.
    CollisionRules rules_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<SteppedWorld> world_;
    ContactTracker contacts_;
    std::vector<Collider*> colliders_;
    std::vector<BodyBinding*> bodies_;
    std::array<uint64_t, 32> layerVersions_{};
    QueryGrid grid_;
    uint64_t version_ = 0; // bumped by anything that moves, adds or removes a shape
    uint64_t stamp_ = 0; // source of the pose stamps of bindings
    bool structureDirty_ = false;
    bool rulesDirty_ = false;
    bool stepping_ = false;
};

} // namespace engine
