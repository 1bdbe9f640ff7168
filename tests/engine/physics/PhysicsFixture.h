/*
 * Shared base for the physics tests: helpers that create objects, colliders and bodies, move them,
 * and advance the simulation, together with a probe that records the callbacks. Objects made by
 * the helpers carry a probe, which writes its events into static lists that tests read through
 * journal() and ContactProbe::collisions(). Layer matrices, gravity and these lists are global, so
 * SetUp puts them into a known state before a test. Steps and Frames check the physics world's
 * bookkeeping as they go, so an inconsistency shows up near the step that caused it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "tests/support/EngineFixture.h"

namespace physics_tests {

// Writes physics callbacks to a shared journal as "<object>.<Callback>(<other object>)".
class ContactProbe : public engine::Behaviour {
public:
    // One list for all probes, so the entries keep the order of events across objects. It lasts as
    // long as the program and has to be cleared between tests.
    static std::vector<std::string>& journal() {
        static std::vector<std::string> entries;
        return entries;
    }
    static std::vector<engine::Collision>& collisions() {
        static std::vector<engine::Collision> entries;
        return entries;
    }

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        Note("CollisionEnter", *collision.collider);
        // Keeps a copy, since the collision is passed by reference and tests look at it after the
        // step. Exits are written to the journal but not collected here.
        collisions().push_back(collision);
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        Note("CollisionExit", *collision.collider);
    }

private:
    void Note(const char* callback, const engine::Collider& other) {
        // Both names are read at the moment of the callback, so renaming an object later does not
        // change its entries.
        journal().push_back(gameObject()->name() + "." + callback + "(" + other.gameObject()->name() + ")");
    }
};

class PhysicsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterPhysicsTypes();
        // The matrices belong to the whole program; a test that ignores a pair of layers would
        // otherwise affect those after it. TearDown resets them too, for tests that do not use
        // this fixture.
        engine::Physics::SetLayerCollisionMatrix(engine::LayerCollisionMatrix());
        engine::Physics::SetLayerPushMatrix(engine::LayerCollisionMatrix());
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        ContactProbe::journal().clear();
        ContactProbe::collisions().clear();
    }
    void TearDown() override {
        // Runs before the base class tears the engine down, while the world the test used can
        // still be checked.
        Validate();
        EngineFixture::TearDown();
        engine::Physics::SetLayerCollisionMatrix(engine::LayerCollisionMatrix());
        engine::Physics::SetLayerPushMatrix(engine::LayerCollisionMatrix());
        ContactProbe::collisions().clear();
    }

    static std::vector<std::string>& journal() { return ContactProbe::journal(); }

    static engine::GameObject* Object(const std::string& name, const engine::Vector3& position,
                                      int layer = 0) {
        // The layer and position are set before Box or Ball adds a collider, so the collider
        // starts out with both in place.
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        object->AddComponent<ContactProbe>();
        return object;
    }
    static engine::BoxCollider* Box(const std::string& name, const engine::Vector3& position,
                                    const engine::Vector3& size, int layer = 0) {
        engine::GameObject* object = Object(name, position, layer);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }
    static engine::SphereCollider* Ball(const std::string& name, const engine::Vector3& position,
                                        float radius = 0.5f, int layer = 0) {
        engine::GameObject* object = Object(name, position, layer);
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
    // A body that only moves when told to: no gravity, no tumbling.
    static engine::Rigidbody* Body(engine::Collider* collider, bool kinematic = false) {
        auto* body = collider->gameObject()->AddComponent<engine::Rigidbody>();
        body->isKinematic = kinematic;
        body->useGravity = false;
        // Tests that assign other constraints afterwards replace this value, so they must include
        // FreezeRotation themselves if they still want it.
        body->constraints = engine::RigidbodyConstraints::FreezeRotation;
        return body;
    }
    // Calls the simulation directly, without running frames, so one step is exactly 0.02 s and 50
    // steps make a second.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Physics::Simulate(0.02f);
            Validate();
        }
    }
    // Runs frames of 1/60 s, checking the physics world's bookkeeping after each.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The qualified name is needed: this function hides the base's, and a plain call to
            // Frames would call itself without end.
            EngineFixture::Frames(1);
            Validate();
        }
    }
    static void Validate() {
        // There may be no physics world at this point, and then there is nothing to check.
        if (const engine::PhysicsWorld* world = engine::PhysicsWorld::Instance()) {
            world->Validate();
        }
    }
    static void Move(engine::Collider* collider, const engine::Vector3& position) {
        // Sets the position outright instead of giving the body a velocity; contacts follow from
        // the next step.
        collider->transform()->SetPosition(position);
    }
};

} // namespace physics_tests
