/*
 * Describes the physics enums and components to the type registry and hooks the physics world into
 * the player loop, all in one function that does its work a single time. Registration goes from
 * the general to the specific: base types, enums, Collider, then the shapes that name Collider as
 * their base, and Rigidbody. The two loop systems hold no state of their own; they ask for the
 * current PhysicsWorld at each run, one to sync transforms and one to step.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/BaseTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraintsSerializer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"

namespace engine {

void RegisterPhysicsTypes() {
    // Shared by all calls. Without this guard a second call would add both loop systems again, and
    // the world would step twice in each physics phase.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    RegisterBaseTypes();
    // An enum value has a registered name only if it is listed here, so a new value needs an entry
    // too.
    RegisterEnum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                          {"Acceleration", ForceMode::Acceleration},
                                          {"Impulse", ForceMode::Impulse},
                                          {"VelocityChange", ForceMode::VelocityChange}});
    RegisterEnum<MeshPrimitive>("MeshPrimitive", {{"Custom", MeshPrimitive::Custom},
                                                  {"Cube", MeshPrimitive::Cube},
                                                  {"Quad", MeshPrimitive::Quad},
                                                  {"Plane", MeshPrimitive::Plane}});
    // Fields common to all shapes are registered once here; the shapes below add just their own.
    Register<Collider>("Collider")
        .Base<Behaviour>()
        .Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger);
    Register<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
    Register<SphereCollider>("SphereCollider").Base<Collider>().Field("radius", &SphereCollider::radius);
    Register<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    Register<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles)
        .Field("convex", &MeshCollider::convex)
        .Field("primitive", &MeshCollider::primitive);
    Register<Rigidbody>("Rigidbody")
        .Base<Behaviour>()
        .Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("constraints", &Rigidbody::constraints)
        .Operation("AddForce", &Rigidbody::AddForce)
        .Operation("SetVelocity", &Rigidbody::SetVelocity)
        .Operation("MovePosition", &Rigidbody::MovePosition);

    PlayerLoop::AddSystem(LoopPhase::FrameStart, 100, "physics sync", [] {
        // Looked up on each run instead of captured: the first call creates the world, and after
        // its destruction the answer is null.
        if (PhysicsWorld* world = PhysicsWorld::Instance()) {
            world->SyncTransforms();
        }
    });
    PlayerLoop::AddSystem(LoopPhase::PhysicsStep, 0, "physics step", [] {
        if (PhysicsWorld* world = PhysicsWorld::Instance()) {
            // Step syncs the transforms itself before simulating, so it does not depend on the
            // frame-start system; that one keeps the world current for queries made outside a
            // step.
            world->Step(Time::fixedDeltaTime());
        }
    });
}

} // namespace engine
