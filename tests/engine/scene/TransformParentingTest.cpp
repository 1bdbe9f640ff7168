/*
 * Checks that world and local placement agree when transforms change parents, and that handles to
 * a destroyed object keep resolving to null. The parenting tests pose a child, call SetParent with
 * true to keep its world place or false to keep its local values, then read both views back. They
 * compare through ExpectNear because the values pass through rotations and scales. The last test
 * destroys an object, creates others until its slot is taken again, and looks the old id up.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "tests/engine/core/MathPrinters.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kTolerance = 1e-4f;

// Compares the length of the difference, so one bound covers all three axes and serves positions
// and scales alike. A NaN distance fails too, since no comparison with NaN holds.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(Vector3::Distance(actual, expected), kTolerance) << testing::PrintToString(actual) << " vs "
                                                               << testing::PrintToString(expected);
}

class TransformParenting : public testing_support::EngineFixture {
protected:
    // A parent turned about two axes, scaled by `scale` and moved away from the origin.
    static Transform* Parent(const Vector3& scale) {
        Transform* parent = GameObject::Create("Parent")->transform();
        parent->SetPosition({3.0f, -1.0f, 2.0f});
        parent->SetRotation(Quaternion::Euler(30.0f, 90.0f, 0.0f));
        parent->SetLocalScale(scale);
        return parent;
    }
};

TEST_F(TransformParenting, KeepingTheWorldPlaceUnderARotatedScaledParent) {
    // An even scale lets the child keep its world scale exactly: 1 / 2 = 0.5 and 3 / 2 = 1.5.
    // Under an uneven one, the child's different rotation would bring in skew that three scale
    // values cannot hold.
    Transform* parent = Parent({2.0f, 2.0f, 2.0f});
    Transform* child = GameObject::Create("Child")->transform();
    child->SetPosition({1.0f, 4.0f, -2.0f});
    child->SetRotation(Quaternion::Euler(0.0f, 45.0f, 10.0f));
    child->SetLocalScale({1.0f, 3.0f, 1.0f});

    child->SetParent(parent, true);

    ExpectNear(child->position(), {1.0f, 4.0f, -2.0f});
    // A quaternion and its negation describe the same turn, so the angle between the two is
    // checked, not their components.
    EXPECT_LT(Quaternion::Angle(child->rotation(), Quaternion::Euler(0.0f, 45.0f, 10.0f)), 0.01f);
    ExpectNear(child->lossyScale(), {1.0f, 3.0f, 1.0f});
    ExpectNear(child->localScale(), {0.5f, 1.5f, 0.5f});
    // The stored local values are the ones the parent maps back to the world place.
    ExpectNear(parent->TransformPoint(child->localPosition()), {1.0f, 4.0f, -2.0f});
}

TEST_F(TransformParenting, KeepingTheLocalValuesMovesTheChildWithItsParent) {
    Transform* parent = Parent({2.0f, 1.0f, 0.5f});
    Transform* child = GameObject::Create("Child")->transform();
    child->SetLocalPosition({1.0f, 0.0f, 0.0f});

    child->SetParent(parent, false);

    ExpectNear(child->localPosition(), {1.0f, 0.0f, 0.0f});
    ExpectNear(child->position(), parent->TransformPoint({1.0f, 0.0f, 0.0f}));
    // The child's position was read just above, so a world value cached by that read must be
    // dropped once the parent moves.
    parent->SetPosition({0.0f, 0.0f, 0.0f});
    ExpectNear(child->position(), parent->TransformPoint({1.0f, 0.0f, 0.0f}));
}

TEST_F(TransformParenting, MovingToAnotherParentAndBackToTheRootKeepsTheWorldPlace) {
    Transform* first = Parent({2.0f, 2.0f, 2.0f});
    Transform* second = GameObject::Create("Second")->transform();
    second->SetPosition({-5.0f, 0.0f, 1.0f});
    second->SetRotation(Quaternion::Euler(0.0f, -60.0f, 20.0f));
    second->SetLocalScale({0.5f, 0.5f, 0.5f});
    Transform* child = GameObject::Create("Child")->transform();
    child->SetParent(first, false);
    child->SetLocalPosition({0.0f, 1.0f, 2.0f});
    // Taken after the local position is set under the first parent, this is the place that both
    // later moves must preserve.
    const Vector3 world = child->position();

    child->SetParent(second, true);
    ExpectNear(child->position(), world);
    EXPECT_EQ(first->childCount(), 0);
    EXPECT_EQ(second->GetChild(0), child);

    child->SetParent(nullptr, true);
    ExpectNear(child->position(), world);
    // Without a parent, local and world space are the same, so the stored local position must have
    // been rewritten to the world one.
    ExpectNear(child->localPosition(), world);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(second->childCount(), 0);
}

TEST_F(TransformParenting, PointsVectorsAndDirectionsRoundTripThroughANestedHierarchy) {
    // The uneven parent scale combined with the child's own rotation skews the child's space. The
    // inverse calls must undo each level in reverse order; a single combined position, rotation
    // and scale would not bring the samples back.
    Transform* parent = Parent({2.0f, 0.5f, 3.0f});
    Transform* child = GameObject::Create("Child")->transform();
    child->SetParent(parent, false);
    child->SetLocalPosition({1.0f, 2.0f, -1.0f});
    child->SetLocalRotation(Quaternion::Euler(-20.0f, 10.0f, 70.0f));
    child->SetLocalScale({1.5f, 1.0f, 0.25f});

    // For the parent comparison in the loop, a point is scaled, then rotated, then shifted: (1, 0,
    // 0) becomes (1.5, 0, 0), is turned, and gets (1, 2, -1) added before the parent maps it.
    const Vector3 samples[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-3.0f, 7.5f, 2.0f}, {0.1f, -0.2f, 9.0f}};
    for (const Vector3& p : samples) {
        ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
        ExpectNear(child->TransformPoint(child->InverseTransformPoint(p)), p);
        ExpectNear(child->InverseTransformVector(child->TransformVector(p)), p);
        ExpectNear(child->InverseTransformDirection(child->TransformDirection(p)), p);
        // The child's point is its parent's point of the child's local placement.
        ExpectNear(child->TransformPoint(p),
                   parent->TransformPoint(child->localPosition() +
                                          child->localRotation() * Vector3::Scale(child->localScale(), p)));
    }
    ExpectNear(child->TransformPoint(Vector3::zero()), child->position());
}

TEST_F(TransformParenting, AStaleHandleStaysNullAfterItsSlotIsReused) {
    GameObject* first = GameObject::Create("First");
    // The id is copied while the object is alive, because the pointer must not be used after
    // DestroyNow.
    const engine::ObjectId staleId = first->id();
    const engine::Ref<GameObject> stale(first);
    engine::DestroyQueue::DestroyNow(first);
    ASSERT_EQ(engine::Object::Resolve(staleId), nullptr);

    // Slots are reused; make objects until one (a game object or its transform) takes the freed one.
    const engine::Object* reuser = nullptr;
    // The limit of 64 turns a slot that never comes back into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 64 && reuser == nullptr; ++i) {
        GameObject* candidate = GameObject::Create("Candidate");
        for (const engine::Object* object : {static_cast<engine::Object*>(candidate),
                                             static_cast<engine::Object*>(candidate->transform())}) {
            // Only the index is compared here; the generation is what should differ between the
            // old and the new owner.
            if (object->id().index == staleId.index) {
                reuser = object;
            }
        }
    }
    ASSERT_NE(reuser, nullptr) << "the freed slot was never reused";

    EXPECT_NE(reuser->id().generation, staleId.generation);
    // The index now leads to a live object, so the generation alone keeps the old id from
    // resolving to a stranger.
    EXPECT_EQ(engine::Object::Resolve(staleId), nullptr);
    EXPECT_EQ(stale.get(), nullptr);
    EXPECT_FALSE(stale);
    EXPECT_EQ(engine::Object::Resolve(reuser->id()), reuser);
}

} // namespace
