/*
 * Mirrors colliders and rigid bodies into a Bullet world, simulates it and writes the resulting
 * poses back to the transforms. A solid collider under a body becomes a child of that body's
 * compound shape; triggers and colliders without a body get a collision object of their own.
 * Structural changes are only marked at first, and Flush carries them out, binding colliders
 * before it rebuilds bodies. SyncTransforms finds changes by comparing the components with values
 * remembered in their bindings. Step runs that sync, simulates, writes back and updates the
 * contacts last.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/physics/BodyBinding.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBinding.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SettledPairs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// A plain bool outside the world object, so it can still be read after the static world has been
// destroyed.
bool gWorldAlive = false;

// Position and rotation only: scale does not fit in this pose and goes into the collider's shape
// in Bind instead.
btTransform PoseOf(const Transform& transform) {
    return ToBullet(transform.position(), transform.rotation());
}

// The centre is local to the object, so it goes through TransformPoint rather than being added to
// the position.
btTransform ColliderPose(const Collider& collider) {
    const Transform& transform = *collider.transform();
    return ToBullet(transform.TransformPoint(collider.center), transform.rotation());
}

// The nearest live rigid body on the collider's object or above it.
Rigidbody* FindBody(const Collider& collider) {
    for (Transform* t = collider.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject()->components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            // A Rigidbody without a binding is not part of the world, so the search goes on
            // upwards past it.
            if (body != nullptr && body->binding() != nullptr) {
                return body;
            }
        }
    }
    return nullptr;
}

// Gives 0 for a frozen axis and 1 for a free one, the form Bullet multiplies motion by. With only
// y frozen the result is (1, 0, 1).
btVector3 Factors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    return {HasAll(constraints, x) ? 0.0f : 1.0f, HasAll(constraints, y) ? 0.0f : 1.0f,
            HasAll(constraints, z) ? 0.0f : 1.0f};
}

// The collider's place in its body's compound, worked out again only when a placement it comes
// from changed.
const btTransform& PlaceInBody(const Collider& collider, const Transform& body, ChildPlacement& memo) {
    const Transform& transform = *collider.transform();
    const Matrix4x4& child = transform.localToWorldMatrix();
    const Quaternion childRotation = transform.rotation();
    const Matrix4x4& bodyWorld = body.localToWorldMatrix();
    const Quaternion bodyRotation = body.rotation();
    // Every input of the placement is compared by bits. An unchanged input thus returns the
    // identical result, and the caller's own bit comparison with the compound's child then finds
    // nothing to update.
    if (memo.valid && SameBits(child, memo.child) && SameBits(childRotation, memo.childRotation) &&
        SameBits(collider.center, memo.center) && SameBits(bodyWorld, memo.body) &&
        SameBits(bodyRotation, memo.bodyRotation)) {
        return memo.local;
    }
    // The body's inverse takes the world pose into the body's space: with no rotation, a body at x
    // = 5 and a collider at x = 7 give a local x of 2.
    memo.local = PoseOf(body).inverse() * ColliderPose(collider);
    memo.child = child;
    memo.childRotation = childRotation;
    memo.center = collider.center;
    memo.body = bodyWorld;
    memo.bodyRotation = bodyRotation;
    memo.valid = true;
    return memo.local;
}

bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

// Bullet's dispatcher, asked in addition whether the two sides' layers push each other apart.
// Pairs that only touch keep their contact manifolds (so they are reported) but stay out of the
// solver, and are not run again while they stay settled.
class RulesDispatcher : public btCollisionDispatcher {
public:
    // The rules are held by reference and must outlive the dispatcher.
    RulesDispatcher(btCollisionConfiguration* config, const CollisionRules& rules)
        : btCollisionDispatcher(config), rules_(rules) {
        setNearCallback(&RulesDispatcher::NearPair);
    }

    bool needsResponse(const btCollisionObject* body0, const btCollisionObject* body1) override {
        // Bullet's own answer comes first, so the layer rules can take a response away but never
        // add one.
        return btCollisionDispatcher::needsResponse(body0, body1) &&
               rules_.Pushes(CollisionRules::SideOf(*body0), CollisionRules::SideOf(*body1));
    }

    SettledPairs& settled() { return settled_; }
    const SettledPairs& settled() const { return settled_; }

private:
    static void NearPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                         const btDispatcherInfo& info) {
        // Bullet's callback is a plain function pointer without an object, so the dispatcher
        // argument is the way back to the settled pairs. The cast holds because only this class's
        // constructor installs the callback.
        static_cast<RulesDispatcher&>(dispatcher).settled_.Process(pair, dispatcher, info);
    }

    const CollisionRules& rules_;
    SettledPairs settled_;
};

} // namespace

// The world is built by the first call. After its destructor has run the flag is false, so callers
// during program exit get null instead of a dead object.
PhysicsWorld* PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return gWorldAlive ? &world : nullptr;
}

// The Bullet world keeps raw pointers to the configuration, dispatcher, broadphase and solver, so
// they have to exist before it and outlive it. Member initialisers run in declaration order,
// whatever order is written here.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<RulesDispatcher>(config_.get(), rules_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<SteppedWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
    // The same value as the default in PhysicsSettings; SetGravity replaces it.
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    world_->getPairCache()->setOverlapFilterCallback(&rules_);
    // Static objects sleep and are refreshed by hand when their transform moves.
    world_->setForceUpdateAllAabbs(false);
    // Penetration is always resolved by split impulses, which move bodies without leaving velocity
    // behind: characters placed into walls or into each other are pushed out, not launched.
    btContactSolverInfo& solver = world_->getSolverInfo();
    solver.m_splitImpulse = 1;
    // Bullet counts overlap as a negative distance, so a threshold of 0 covers overlaps of any
    // depth.
    solver.m_splitImpulsePenetrationThreshold = 0.0f;
    // The share of the penetration that split impulses aim to remove in one step: leaving slop
    // aside, an overlap of 0.1 is aimed at 0.02.
    solver.m_erp2 = 0.8f;
    rules_.Install();
    gWorldAlive = true;
}

PhysicsWorld::~PhysicsWorld() {
    // Cleared before the members are destroyed, so Instance already answers null while they go.
    gWorldAlive = false;
}

// Only lists the collider; its shape and Bullet object are made by Bind at the next Flush. Adding
// a collider that already has a binding does nothing.
void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.binding() != nullptr) {
        return;
    }
    auto binding = std::make_unique<ColliderBinding>();
    binding->collider = &collider;
    // The slot is the collider's index in the list, which lets RemoveCollider find it without a
    // search.
    binding->slot = colliders_.size();
    binding->layer = collider.gameObject()->layer();
    binding->trigger = collider.isTrigger;
    // Layers are bumped for solid colliders only; RemoveCollider and CheckCollider keep to the
    // same rule.
    if (!binding->trigger) {
        BumpLayer(binding->layer);
    }
    colliders_.push_back(&collider);
    collider.SetBinding(std::move(binding));
    structureDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool notify) {
    ColliderBinding* binding = collider.binding();
    if (binding == nullptr) {
        return;
    }
    LL_ASSERT(binding->slot < colliders_.size() && colliders_[binding->slot] == &collider,
              "a collider's list slot does not point back at it");
    // The pairs are taken while the binding still exists but delivered at the very end, when the
    // lists are consistent again and a callback can find the collider gone.
    std::vector<ContactTracker::Event> exits = contacts_.TakePairsOf(collider);
    Detach(collider);
    LL_ASSERT(binding->body == nullptr && !binding->objectInWorld, "a removed collider is still in the world");
    grid_.Forget(binding->gridEntry);
    // The last entry fills the gap: removing B from A, B, C leaves A, C, with C's slot changed
    // from 2 to 1. If the collider is itself the last, it is written onto its own place and then
    // popped.
    Collider* last = colliders_.back();
    colliders_[binding->slot] = last;
    last->binding()->slot = binding->slot;
    colliders_.pop_back();
    if (!binding->trigger) {
        BumpLayer(binding->layer);
    }
    // Ends the binding's life, so its slot, layer and trigger flag must have been used by now.
    collider.SetBinding(nullptr);
    Changed();
    if (notify) {
        contacts_.Deliver(exits);
    }
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.binding() != nullptr) {
        return;
    }
    auto binding = std::make_unique<BodyBinding>();
    binding->rigidbody = &rigidbody;
    binding->slot = bodies_.size();
    // A Bullet body needs a shape from the start, so it gets an empty compound until
    // RebuildCompound supplies the real one.
    binding->compound = std::make_unique<btCompoundShape>(false, 0);
    // No motion state is given: poses are set directly on the body and read back in WriteBack. The
    // mass of 1 is provisional; ApplySettings puts in the real one.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, binding->compound.get());
    binding->body = std::make_unique<btRigidBody>(info);
    // The pointer and the index go together: ColliderOf checks the index to learn which type the
    // pointer has.
    binding->body->setUserPointer(binding.get());
    binding->body->setUserIndex(BodyBinding::kUserIndex);
    const btTransform pose = PoseOf(*rigidbody.transform());
    binding->body->setWorldTransform(pose);
    binding->body->setInterpolationWorldTransform(pose);
    // Marks the current transform as seen, or the next sync would take the starting pose for a
    // move.
    binding->transformVersion = rigidbody.transform()->worldVersion();
    binding->poseStamp = NextStamp();
    bodies_.push_back(binding.get());
    rigidbody.SetBinding(std::move(binding));
    ApplySettings(*rigidbody.binding());
    // The new body may now be the nearest one for colliders that were bound to a body higher up or
    // to none, so each looks for its body again.
    for (Collider* collider : rigidbody.gameObject()->GetComponentsInChildren<Collider>()) {
        if (collider->binding() != nullptr) {
            collider->binding()->needsBind = true;
        }
    }
    structureDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyBinding* binding = rigidbody.binding();
    if (binding == nullptr) {
        return;
    }
    LL_ASSERT(binding->slot < bodies_.size() && bodies_[binding->slot] == binding,
              "a body's list slot does not point back at it");
    TakeOutOfWorld(*binding);
    // Solid children have no object of their own in the world, so cutting the link is enough. It
    // must be cut before the binding goes, and the rebind then finds another body or makes a
    // static object.
    for (Collider* child : binding->children) {
        ColliderBinding& childBinding = *child->binding();
        childBinding.body = nullptr;
        childBinding.childIndex = -1;
        childBinding.needsBind = true;
    }
    for (Collider* trigger : binding->triggers) {
        ColliderBinding& triggerBinding = *trigger->binding();
        // Unlike solid children, triggers have their own Bullet object, which must leave the world
        // before it is bound anew.
        RemoveObject(triggerBinding);
        triggerBinding.body = nullptr;
        triggerBinding.needsBind = true;
    }
    // The same fill-the-gap removal as in RemoveCollider.
    BodyBinding* last = bodies_.back();
    bodies_[binding->slot] = last;
    last->slot = binding->slot;
    bodies_.pop_back();
    rigidbody.SetBinding(nullptr);
    structureDirty_ = true;
    Changed();
}

// Besides removing the body it marks it for rebuilding, so the next Flush puts it back. The marks
// are set even if the body was already out.
void PhysicsWorld::TakeOutOfWorld(BodyBinding& body) {
    if (body.inWorld) {
        world_->removeRigidBody(body.body.get());
        body.inWorld = false;
    }
    body.box.valid = false;
    body.dirty = true;
    structureDirty_ = true;
}

void PhysicsWorld::Flush() {
    // Comes before the structure check because it marks every body dirty, and those bodies have to
    // return to the world within this same Flush.
    if (rulesDirty_) {
        RefilterAll();
    }
    if (!structureDirty_) {
        return;
    }
    structureDirty_ = false;
    Changed();
    // Binding goes first: it changes the bodies' child lists and marks the affected bodies dirty,
    // so that the loop below rebuilds them once with their full set of children.
    for (Collider* collider : colliders_) {
        if (collider->binding()->needsBind) {
            Bind(*collider);
        }
    }
    for (BodyBinding* body : bodies_) {
        if (body->dirty) {
            RebuildBody(*body);
        }
    }
    // Cleared again because Bind and RebuildBody call TakeOutOfWorld, which sets it; otherwise
    // each Flush would cause another.
    structureDirty_ = false;
}

// Re-adding every object makes the broadphase ask the filter about every overlapping pair again.
void PhysicsWorld::RefilterAll() {
    rulesDirty_ = false;
    for (Collider* collider : colliders_) {
        ColliderBinding& binding = *collider->binding();
        // Compound children have no object here; they are filtered again when their body returns.
        if (binding.objectInWorld) {
            RemoveObject(binding);
            AddObject(binding);
        }
    }
    for (BodyBinding* body : bodies_) {
        // Bodies are only taken out here and marked dirty; the rest of Flush adds them again.
        TakeOutOfWorld(*body);
    }
}

void PhysicsWorld::Bind(Collider& collider) {
    ColliderBinding& binding = *collider.binding();
    // The old links go first, or the collider could stay in the list of a body it no longer
    // belongs to.
    Detach(collider);
    Transform& transform = *collider.transform();
    Rigidbody* body = FindBody(collider);
    // The values from here to the transform version are what CheckCollider compares with later, so
    // anything the shape or the choice of body depends on has to be remembered here.
    binding.layer = collider.gameObject()->layer();
    binding.trigger = collider.isTrigger;
    binding.params = collider.shapeParams();
    binding.center = collider.center;
    binding.scale = transform.lossyScale();
    binding.parent = transform.parent();
    binding.transformVersion = transform.worldVersion();
    binding.shape = collider.CreateShape(binding.scale, body != nullptr || binding.trigger);
    binding.shape->shape->setUserPointer(&collider);
    binding.body = body;
    binding.needsBind = false;
    binding.poseStamp = NextStamp();
    if (body != nullptr && !binding.trigger) {
        BodyBinding& bodyBinding = *body->binding();
        LL_ASSERT(std::find(bodyBinding.children.begin(), bodyBinding.children.end(), &collider) ==
                      bodyBinding.children.end(),
                  "a collider joins its body's compound twice");
        bodyBinding.children.push_back(&collider);
        // The compound is not rebuilt here but later in Flush, once all colliders have joined;
        // until then the child index stays -1.
        TakeOutOfWorld(bodyBinding);
        // A solid part of a body is represented by the compound alone. ShapePose and CheckCollider
        // rely on the missing object to recognise this case.
        binding.object.reset();
        return;
    }
    // An object from an earlier binding is reused; Detach has taken it out of the world, so its
    // shape and flags can change.
    if (binding.object == nullptr) {
        binding.object = std::make_unique<btCollisionObject>();
    }
    btCollisionObject& object = *binding.object;
    object.setCollisionShape(binding.shape->shape.get());
    object.setUserPointer(&binding);
    object.setUserIndex(ColliderBinding::kUserIndex);
    // An object that follows a body counts as kinematic, one without a body as static. A trigger
    // under a body therefore gets the kinematic and no-response flags, a lone solid collider just
    // the static one.
    int flags =
        body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (binding.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object.setCollisionFlags(flags);
    // Set before the object is added, since its broadphase box is worked out from this pose.
    object.setWorldTransform(ColliderPose(collider));
    AddObject(binding);
    if (body != nullptr) {
        std::vector<Collider*>& triggers = body->binding()->triggers;
        LL_ASSERT(std::find(triggers.begin(), triggers.end(), &collider) == triggers.end(),
                  "a trigger rides along with its body twice");
        // WriteBack walks this list to carry the triggers along after each step.
        triggers.push_back(&collider);
    }
}

// Takes the collider out of its body and out of the Bullet world, keeping its shape.
void PhysicsWorld::Detach(Collider& collider) {
    ColliderBinding& binding = *collider.binding();
    if (binding.body != nullptr) {
        // The body may have lost its binding already, in which case there is no list left to
        // leave.
        if (BodyBinding* body = binding.body->binding()) {
            // Only a solid child is in this list, so removing a trigger does not cost a compound
            // rebuild.
            if (std::erase(body->children, &collider) > 0) {
                // The compound must stop pointing at this collider's shape right away.
                TakeOutOfWorld(*body);
                RebuildCompound(*body);
            }
            std::erase(body->triggers, &collider);
        }
    }
    binding.body = nullptr;
    binding.childIndex = -1;
    // Does nothing in Bullet for a compound child, which has no object in the world.
    RemoveObject(binding);
}

void PhysicsWorld::AddObject(ColliderBinding& binding) {
    // The group and mask are deliberately broad: with an overlap filter callback set, Bullet asks
    // that callback about a pair instead of testing the masks.
    world_->addCollisionObject(binding.object.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
    binding.object->setActivationState(binding.body != nullptr ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    binding.box.valid = false;
    world_->RefreshBox(*binding.object);
    binding.objectInWorld = true;
}

void PhysicsWorld::RemoveObject(ColliderBinding& binding) {
    if (binding.objectInWorld) {
        world_->removeCollisionObject(binding.object.get());
        binding.objectInWorld = false;
    }
    binding.box.valid = false;
}

void PhysicsWorld::RebuildCompound(BodyBinding& body) {
    // Sorting by serial makes the child order independent of the order in which colliders were
    // bound. The list and the compound must keep the same order, since a child index is used for
    // both.
    std::sort(body.children.begin(), body.children.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    // Up to 8 children are tested one by one; from 9 on the compound gets a bounding tree.
    auto compound =
        std::make_unique<btCompoundShape>(body.children.size() > 8, static_cast<int>(body.children.size()));
    const btTransform toBody = PoseOf(*body.rigidbody->transform()).inverse();
    // One bit for each layer present among the children: layers 0 and 3 give 1 + 8 = 9.
    body.layers = 0;
    body.lazyChildren = true;
    for (size_t i = 0; i < body.children.size(); ++i) {
        Collider& child = *body.children[i];
        ColliderBinding& childBinding = *child.binding();
        LL_ASSERT(childBinding.body == body.rigidbody && !childBinding.trigger && childBinding.shape,
                  "a compound child is not a solid collider bound to its body");
        compound->addChildShape(toBody * ColliderPose(child), childBinding.shape->shape.get());
        childBinding.childIndex = static_cast<int>(i);
        childBinding.poseStamp = NextStamp();
        body.layers |= 1u << childBinding.layer;
        // Stays true only if every child's shape qualifies; a body without children keeps true.
        body.lazyChildren = body.lazyChildren && CollisionRules::MakesManifoldLazily(*childBinding.shape->shape);
    }
    compound->setUserPointer(&body);
    ++body.childPoses;
    // The body is switched to the new compound before the old one is freed by the next line, so it
    // never points at a dead shape.
    body.body->setCollisionShape(compound.get());
    body.compound = std::move(compound);
    body.box.valid = false;
}

void PhysicsWorld::RebuildBody(BodyBinding& body) {
    // Bullet sorts a body by its kinematic state and filter when it is added, so the settings are
    // changed while it is out of the world.
    TakeOutOfWorld(body);
    RebuildCompound(body);
    // Needs the finished compound, from which the inertia is computed, and must precede the
    // adding, which reads the flags set here.
    ApplySettings(body);
    world_->addRigidBody(body.body.get());
    // Bodies are kept from falling asleep.
    body.body->setActivationState(DISABLE_DEACTIVATION);
    body.inWorld = true;
    // TakeOutOfWorld at the top has set this mark again, so it is cleared at the end.
    body.dirty = false;
}

void PhysicsWorld::ApplySettings(BodyBinding& binding) {
    const Rigidbody& rigidbody = *binding.rigidbody;
    btRigidBody& body = *binding.body;
    const bool kinematic = rigidbody.isKinematic;
    if (kinematic != binding.kinematic && binding.inWorld) {
        // The pair filter depends on it: re-added at the next Flush.
        TakeOutOfWorld(binding);
    }
    // Bullet takes a mass of 0 for an immovable body, so zero and negative masses are raised to
    // 0.0001.
    const float mass = std::max(rigidbody.mass, 1e-4f);
    if (kinematic) {
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        // Without shapes there is nothing to compute inertia from; it stays zero, which Bullet
        // treats as a body that torque does not turn.
        if (binding.compound->getNumChildShapes() > 0) {
            binding.compound->calculateLocalInertia(mass, inertia);
        }
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(mass, inertia);
    }
    // The world-space inertia is derived from the local one that was just changed.
    body.updateInertiaTensor();
    const RigidbodyConstraints constraints = rigidbody.constraints;
    const btVector3 linear =
        Factors(constraints, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                RigidbodyConstraints::FreezePositionZ);
    const btVector3 angular =
        Factors(constraints, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                RigidbodyConstraints::FreezeRotationZ);
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    // The factors affect only motion added from now on, so speed already present on a frozen axis
    // is removed here: (3, -2, 0) with y frozen becomes (3, 0, 0).
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
    if (rigidbody.useGravity && !kinematic) {
        // The flag is needed besides the gravity value: without it, addRigidBody and the world's
        // setGravity would give world gravity to a body that should have none.
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world_->getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    // Remembers the mass as set, not as clamped; otherwise CheckBody would see a difference on
    // every sync for a mass of 0.
    binding.mass = rigidbody.mass;
    binding.kinematic = kinematic;
    binding.gravity = rigidbody.useGravity;
    binding.constraints = constraints;
}

void PhysicsWorld::CheckCollider(Collider& collider) {
    ColliderBinding& binding = *collider.binding();
    // Bind will read all current values anyway, so there is nothing to compare.
    if (binding.needsBind) {
        return;
    }
    const int layer = collider.gameObject()->layer();
    // Both the layer left and the layer entered are bumped: a solid collider going from 2 to 5
    // bumps both, while one that turns into a trigger on layer 2 bumps 2 once.
    if (layer != binding.layer || collider.isTrigger != binding.trigger) {
        if (!binding.trigger) {
            BumpLayer(binding.layer);
        }
        if (!collider.isTrigger) {
            BumpLayer(layer);
        }
        binding.needsBind = true;
    } else if (collider.shapeParams() != binding.params || !(collider.center == binding.center)) {
        // Shape parameters are built into the shape and the centre into its placement, so a change
        // in either means a new binding.
        binding.needsBind = true;
    }
    Transform& transform = *collider.transform();
    const uint64_t version = transform.worldVersion();
    // The version check keeps unmoved colliders cheap: no pose is computed for them.
    if (!binding.needsBind && version != binding.transformVersion) {
        binding.transformVersion = version;
        // A new parent may mean another body, and the scale is built into the shape; neither can
        // be handled by moving the existing object.
        if (transform.parent() != binding.parent || !(transform.lossyScale() == binding.scale)) {
            binding.needsBind = true;
        } else if (binding.object != nullptr) {
            const btTransform pose = ColliderPose(collider);
            // The version can change while the pose stays the same; then no new stamp is taken and
            // results cached for this pose remain usable.
            if (!SameBits(pose, binding.object->getWorldTransform())) {
                Changed();
                binding.poseStamp = NextStamp();
                binding.object->setWorldTransform(pose);
            }
            if (binding.objectInWorld) {
                world_->RefreshBox(*binding.object);
            }
        } else if (binding.body != nullptr && binding.childIndex >= 0 &&
                   collider.gameObject() != binding.body->gameObject()) {
            // Only a child on an object below the body's gets here. One on the body's own object
            // has no movement of its own and follows the body's pose.
            BodyBinding& body = *binding.body->binding();
            const btTransform& local = PlaceInBody(collider, *binding.body->transform(), binding.placement);
            // Setting the same child pose again would recompute the same compound box.
            if (!SameBits(local, body.compound->getChildTransform(binding.childIndex))) {
                // The last argument makes the compound recompute its bounds, which the child's
                // move has changed.
                body.compound->updateChildTransform(binding.childIndex, local, true);
                ++body.childPoses;
                body.box.valid = false;
                binding.poseStamp = NextStamp();
                Changed();
            }
            RefreshAabb(body);
        }
    }
    if (binding.needsBind) {
        // Without this the second Flush in SyncTransforms would return early and leave the
        // collider unbound.
        structureDirty_ = true;
    }
}

// ApplySettings stores the values it applied, so the next comparison matches. A changed kinematic
// flag also takes the body out of the world until the following Flush.
void PhysicsWorld::CheckBody(BodyBinding& body) {
    const Rigidbody& rigidbody = *body.rigidbody;
    if (rigidbody.mass != body.mass || rigidbody.isKinematic != body.kinematic ||
        rigidbody.useGravity != body.gravity || rigidbody.constraints != body.constraints) {
        ApplySettings(body);
    }
}

void PhysicsWorld::SyncTransforms() {
    // Newly added colliders get their shapes and bodies first, so that the checks below have
    // complete bindings to compare with.
    Flush();
    for (Collider* collider : colliders_) {
        CheckCollider(*collider);
    }
    for (BodyBinding* body : bodies_) {
        CheckBody(*body);
    }
    // Carries out what the checks have marked. Poses come after it, when the bodies are back in
    // the world and their boxes can be refreshed.
    Flush();
    for (BodyBinding* body : bodies_) {
        SyncBodyPose(*body);
    }
}

// A body whose transform was moved since the last step is teleported there; MovePosition and
// MoveRotation instead let a kinematic body travel, so it pushes what it meets.
void PhysicsWorld::SyncBodyPose(BodyBinding& binding) {
    btRigidBody& body = *binding.body;
    if (binding.pendingPosition || binding.pendingRotation) {
        // Starts from the current Bullet pose, so a call that gave only a position keeps the
        // rotation, and the other way round.
        btTransform pose = body.getWorldTransform();
        if (binding.pendingPosition) {
            pose.setOrigin(ToBullet(*binding.pendingPosition));
        }
        if (binding.pendingRotation) {
            pose.setRotation(ToBullet(binding.pendingRotation->normalized()));
        }
        binding.pendingPosition.reset();
        binding.pendingRotation.reset();
        body.setWorldTransform(pose);
        // For a kinematic body the interpolation pose stays behind: Bullet derives its velocity
        // from the gap, so 0.1 units in a step of 0.02 seconds count as a speed of 5. Other bodies
        // get both poses and gain no velocity.
        if (!binding.kinematic) {
            body.setInterpolationWorldTransform(pose);
        }
        // The transform does not know about this move yet; the flag makes WriteBack copy it there,
        // even for a kinematic body.
        binding.movedByCall = true;
        binding.poseStamp = NextStamp();
        RefreshAabb(binding);
        Changed();
        return;
    }
    const Transform& transform = *binding.rigidbody->transform();
    if (transform.worldVersion() == binding.transformVersion) {
        return;
    }
    binding.transformVersion = transform.worldVersion();
    const btTransform pose = PoseOf(transform);
    // Both poses must match: a kinematic body moved by a call can have its interpolation pose
    // behind, and a teleport has to close that gap.
    if (SameBits(pose, body.getWorldTransform()) && SameBits(pose, body.getInterpolationWorldTransform())) {
        RefreshAabb(binding);
        return;
    }
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    binding.poseStamp = NextStamp();
    RefreshAabb(binding);
    Changed();
}

// Queries between steps go through the broadphase, so moved bodies update their box at once.
void PhysicsWorld::RefreshAabb(BodyBinding& body) {
    if (body.inWorld) {
        world_->RefreshBox(*body.body);
    }
}

void PhysicsWorld::WriteBack(BodyBinding& binding) {
    // Read and cleared before the early returns, so a move is written back once.
    const bool movedByCall = binding.movedByCall;
    binding.movedByCall = false;
    // A kinematic body is driven by its transform, so without a call there is nothing new to
    // write.
    if (binding.kinematic && !movedByCall) {
        return;
    }
    const btTransform& after = binding.body->getWorldTransform();
    // A body at rest leaves its transform alone, and with it the version that other checks go by.
    if (!movedByCall && SamePose(after, binding.beforeStep)) {
        return;
    }
    Transform& transform = *binding.rigidbody->transform();
    // With an unchanged rotation only the position is written, which avoids rounding from turning
    // the matrix back into a quaternion. After a move by call this test says nothing, because the
    // pose before the step already contains the move.
    if (after.getBasis() == binding.beforeStep.getBasis() && !movedByCall) {
        transform.SetPosition(FromBullet(after.getOrigin()));
    } else {
        transform.SetPositionAndRotation(FromBullet(after.getOrigin()), FromBullet(after.getRotation()));
    }
    // Marks the transform's new version as the body's own, or the next sync would take it for a
    // teleport.
    binding.transformVersion = transform.worldVersion();
    // Triggers have separate Bullet objects, so they must be brought along by hand; recording
    // their version keeps CheckCollider from repeating the work.
    for (Collider* trigger : binding.triggers) {
        ColliderBinding& triggerBinding = *trigger->binding();
        if (triggerBinding.objectInWorld) {
            const btTransform pose = ColliderPose(*trigger);
            if (!SameBits(pose, triggerBinding.object->getWorldTransform())) {
                triggerBinding.poseStamp = NextStamp();
                triggerBinding.object->setWorldTransform(pose);
            }
            world_->RefreshBox(*triggerBinding.object);
            triggerBinding.transformVersion = trigger->transform()->worldVersion();
        }
    }
}

void PhysicsWorld::Step(float seconds) {
    // The flag stays set until the contacts have been updated, so a callback from there cannot
    // start a nested step.
    if (stepping_) {
        Log::Error("Physics: a step was requested from inside a physics callback; ignored");
        return;
    }
    if (seconds <= 0.0f) {
        return;
    }
    stepping_ = true;
    SyncTransforms();
    for (BodyBinding* body : bodies_) {
        // Taken after the sync, so that teleports are included and the later comparison shows just
        // what the simulation moved.
        body->beforeStep = body->body->getWorldTransform();
    }
    // With 0 substeps Bullet takes one step of exactly this length and keeps no leftover time.
    world_->stepSimulation(seconds, 0);
    static_cast<RulesDispatcher&>(*dispatcher_).settled().EndStep();
    for (BodyBinding* body : bodies_) {
        // Bodies the simulation did not move keep their stamp.
        if (!SameBits(body->body->getWorldTransform(), body->beforeStep)) {
            body->poseStamp = NextStamp();
        }
        WriteBack(*body);
    }
    // Bullet updates boxes before integrating; bring them to where the bodies ended up.
    world_->RefreshActiveBoxes(SteppedWorld::Pass::Anytime);
    Changed();
    // Comes after the write-back and the box refresh, so code reacting to contacts finds
    // transforms and queries at the new state.
    contacts_.Update(*dispatcher_, rules_);
    stepping_ = false;
}

size_t PhysicsWorld::settledPairsSkipped() const {
    // The cast holds because the constructor always creates a RulesDispatcher.
    return static_cast<const RulesDispatcher&>(*dispatcher_).settled().skippedLastStep();
}

QueryGrid& PhysicsWorld::grid() {
    // Brings in colliders and bodies added since the last sync. Moved transforms are not looked at
    // here; that is the job of SyncTransforms.
    Flush();
    grid_.Refresh(*this, version_);
    return grid_;
}

Vector3 PhysicsWorld::gravity() const {
    return FromBullet(world_->getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    world_->setGravity(ToBullet(gravity));
    // Each body keeps its own gravity, and the world's setter does not reach bodies currently
    // outside it, so the settings are applied to all of them.
    for (BodyBinding* body : bodies_) {
        ApplySettings(*body);
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == ColliderBinding::kUserIndex) {
        return static_cast<const ColliderBinding*>(object.getUserPointer())->collider;
    }
    if (object.getUserIndex() == BodyBinding::kUserIndex) {
        const auto* body = static_cast<const BodyBinding*>(object.getUserPointer());
        if (body->children.empty()) {
            return nullptr;
        }
        // With three children, index 2 gives the third; -1 or 3 gives the first, so a hit without
        // a usable index still names a collider of that body.
        const bool valid = childIndex >= 0 && childIndex < static_cast<int>(body->children.size());
        return body->children[valid ? static_cast<size_t>(childIndex) : 0];
    }
    return nullptr;
}

// A collider with its own object has its pose there; a compound child's is the body's pose times
// its local one. An unbound collider has neither, so the pose comes from its transform.
btTransform PhysicsWorld::ShapePose(const ColliderBinding& binding) const {
    if (binding.object != nullptr) {
        return binding.object->getWorldTransform();
    }
    if (binding.body != nullptr && binding.childIndex >= 0) {
        const BodyBinding& body = *binding.body->binding();
        return body.body->getWorldTransform() * body.compound->getChildTransform(binding.childIndex);
    }
    return ColliderPose(*binding.collider);
}

void PhysicsWorld::Validate() const {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        const Collider* collider = colliders_[i];
        const ColliderBinding* binding = collider != nullptr ? collider->binding() : nullptr;
        LL_ASSERT(binding != nullptr && binding->slot == i && binding->collider == collider,
                  "a listed collider's binding does not point back at its slot");
        LL_ASSERT(!binding->objectInWorld || (binding->object && binding->object->getUserPointer() == binding),
                  "a collider's Bullet object is not its own");
        // While changes are waiting, the links to bodies may be out of date, so only the checks
        // above apply at all times.
        if (structureDirty_ || binding->needsBind) {
            continue;
        }
        if (binding->body == nullptr) {
            LL_ASSERT(binding->objectInWorld, "a bound collider without a body is not in the world");
            continue;
        }
        const BodyBinding* body = binding->body->binding();
        LL_ASSERT(body != nullptr, "a collider rides on a body that has left the world");
        const std::vector<Collider*>& list = binding->trigger ? body->triggers : body->children;
        LL_ASSERT(std::count(list.begin(), list.end(), collider) == 1,
                  "a collider is not listed exactly once by its body");
        // Under a body only a trigger has an object in the world; a solid collider there would
        // take part twice, once by itself and once in the compound.
        LL_ASSERT(binding->trigger == binding->objectInWorld, "a body's collider has the wrong Bullet object");
    }
    for (size_t i = 0; i < bodies_.size(); ++i) {
        const BodyBinding* body = bodies_[i];
        LL_ASSERT(body != nullptr && body->slot == i && body->rigidbody->binding() == body,
                  "a listed body's binding does not point back at its slot");
        for (size_t c = 0; c < body->children.size(); ++c) {
            const ColliderBinding* child = body->children[c]->binding();
            LL_ASSERT(child != nullptr && child->body == body->rigidbody && !child->trigger,
                      "a body's compound child is not a solid collider bound to it");
            // Indices are assigned by RebuildCompound, so they are only compared for a body that
            // is not waiting for one.
            LL_ASSERT(body->dirty || child->childIndex == static_cast<int>(c),
                      "a compound child's index is not its place in the compound");
        }
        for (const Collider* trigger : body->triggers) {
            const ColliderBinding* binding = trigger->binding();
            LL_ASSERT(binding != nullptr && binding->body == body->rigidbody && binding->trigger,
                      "a trigger riding on a body is not bound to it");
        }
        LL_ASSERT(body->dirty || body->inWorld, "a rebuilt body is not in the world");
        // Flush returns early without the world-wide mark, so a dirty body alone would stay out of
        // the world.
        LL_ASSERT(!body->dirty || structureDirty_, "a body waits for a rebuild no flush will do");
    }
}

} // namespace engine
