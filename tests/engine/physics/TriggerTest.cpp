/*
 * Checks which trigger callbacks arrive, in what order and in which step. Scenes hold a box called
 * Area or a pickup as the trigger and a ball that meets it; the fixture's journal collects lines
 * such as Area.TriggerEnter(Mover). Events build up in the journal over the steps, so tests clear
 * it where earlier ones must not count. The later tests end a pair by switching a collider or its
 * object off, once from inside a callback.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_tests {
namespace {

using engine::Vector3;
using Journal = std::vector<std::string>;

class PhysicsTriggers : public PhysicsFixture {};

TEST_F(PhysicsTriggers, EnterOnceStayEveryStepThenExit) {
    engine::BoxCollider* area = Box("Area", Vector3(0, 0, 0), Vector3(2, 2, 2));
    area->isTrigger = true;
    engine::SphereCollider* mover = Ball("Mover", Vector3(-3, 0, 0));
    Body(mover, true);

    std::vector<Journal> perStep;
    // Area spans x = -1 to 1. The mover passes through it one unit per step: enter at -1, stay at
    // 0 and 1, exit at 2, and silence before and after.
    for (float x : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f}) {
        Move(mover, Vector3(x, 0, 0));
        // Cleared before each step so that an entry of perStep holds the events of that step
        // alone.
        journal().clear();
        Steps(1);
        perStep.push_back(journal());
    }
    const Journal none;
    const Journal enter{"Area.TriggerEnter(Mover)", "Mover.TriggerEnter(Area)"};
    const Journal stay{"Area.TriggerStay(Mover)", "Mover.TriggerStay(Area)"};
    const Journal exit{"Area.TriggerExit(Mover)", "Mover.TriggerExit(Area)"};
    EXPECT_EQ(perStep, (std::vector<Journal>{none, enter, stay, stay, exit, none}));
}

TEST_F(PhysicsTriggers, APairNeedsARigidBodyOnOneSide) {
    Box("Area", Vector3(0, 0, 0), Vector3(2, 2, 2))->isTrigger = true;
    engine::SphereCollider* visitor = Ball("Visitor", Vector3(0, 0, 0));
    Steps(2);
    EXPECT_TRUE(journal().empty()) << "two static colliders never pair";

    // The visitor is already inside and does not move. Gaining a body is enough for the next step
    // to report an enter.
    Body(visitor, true);
    Steps(1);
    EXPECT_EQ(journal(), (Journal{"Area.TriggerEnter(Visitor)", "Visitor.TriggerEnter(Area)"}));
}

TEST_F(PhysicsTriggers, ReachTheBodysObjectWhenTheColliderIsOnAChild) {
    Box("Area", Vector3(0, 0, 0), Vector3(2, 2, 2))->isTrigger = true;
    engine::GameObject* carrier = Object("Carrier", Vector3(5, 0, 0));
    auto* body = carrier->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    engine::SphereCollider* feet = Ball("Feet", Vector3(5, 0, 0));
    // The body is on the parent and the collider on the child, so the collider must find its body
    // up the hierarchy.
    feet->transform()->SetParent(carrier->transform());
    Steps(1);
    EXPECT_EQ(feet->attachedRigidbody(), body);

    carrier->transform()->SetPosition(Vector3(0, 0, 0));
    Steps(1);
    // Moving the carrier takes the child's collider into Area. Area hears once, about the
    // collider; on the other side both the collider's object and the body's object are told.
    EXPECT_EQ(journal(),
              (Journal{"Area.TriggerEnter(Feet)", "Feet.TriggerEnter(Area)", "Carrier.TriggerEnter(Area)"}));
}

enum class SwitchOff { DisableCollider, DeactivateObject, DestroyObject };

// Runs the same test once for each way of ending a pair, since all of them must look alike to
// Area.
class PhysicsTriggerSwitchOff : public PhysicsTriggers, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(PhysicsTriggerSwitchOff, EndsThePairWithOneExit) {
    Box("Area", Vector3(0, 0, 0), Vector3(2, 2, 2))->isTrigger = true;
    engine::SphereCollider* visitor = Ball("Visitor", Vector3(0, 0, 0));
    Body(visitor, true);
    Steps(1);
    journal().clear();

    switch (GetParam()) {
    case SwitchOff::DisableCollider:
        visitor->SetEnabled(false);
        break;
    case SwitchOff::DeactivateObject:
        visitor->gameObject()->SetActive(false);
        break;
    case SwitchOff::DestroyObject:
        engine::Object::Destroy(visitor->gameObject());
        // Only this way runs a frame before the steps, so that the destroy can be carried out.
        Frames(1);
        break;
    }
    // Two steps, because an exit sent again or a late stay would show in the second. Only Area's
    // lines are counted, as the visitor may be gone.
    Steps(2);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Area.TriggerExit(Visitor)"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Area.TriggerStay(Visitor)"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsTriggerSwitchOff,
                         ::testing::Values(SwitchOff::DisableCollider, SwitchOff::DeactivateObject,
                                           SwitchOff::DestroyObject));

TEST_F(PhysicsTriggers, ReenabledColliderEntersAgain) {
    Box("Area", Vector3(0, 0, 0), Vector3(2, 2, 2))->isTrigger = true;
    engine::SphereCollider* visitor = Ball("Visitor", Vector3(0, 0, 0));
    Body(visitor, true);
    Steps(1);
    visitor->SetEnabled(false);
    // No step runs between switching off and on, yet an enter is expected instead of a stay: the
    // old pair is not picked up again. An exit arriving after this clear would fail the
    // comparison.
    journal().clear();
    visitor->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(journal(), (Journal{"Area.TriggerEnter(Visitor)", "Visitor.TriggerEnter(Area)"}));
}

// A pickup that switches itself off when touched, as pooled objects do.
class SelfDisabler : public engine::Behaviour {
public:
    // Ends the pair while its enter events are still being handed out.
    void OnTriggerEnter(engine::Collider&) override { gameObject()->SetActive(false); }
};

TEST_F(PhysicsTriggers, ACallbackMaySwitchItsOwnObjectOff) {
    engine::SphereCollider* pickup = Ball("Pickup", Vector3(0, 0, 0));
    pickup->isTrigger = true;
    pickup->gameObject()->AddComponent<SelfDisabler>();
    engine::SphereCollider* visitor = Ball("Visitor", Vector3(0, 0, 0));
    Body(visitor, true);
    // The further steps would reveal a late stay or exit for either side.
    Steps(3);
    EXPECT_EQ(journal(), (Journal{"Pickup.TriggerEnter(Visitor)"}))
        << "the visitor hears neither enter nor exit of a pair that ended before its turn";
}

} // namespace
} // namespace physics_tests
