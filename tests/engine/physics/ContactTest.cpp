/*
 * Tests which pairs of colliders touch, which of them push each other, and which callbacks result.
 * Objects come from the fixture's helpers, are placed by setting their transforms, and react when
 * Steps runs the simulation; their probes write enter and exit events to a shared journal that the
 * tests count. Two separate layer settings take part: the collision matrix decides whether a pair
 * meets at all, the push matrix whether a meeting pair is also driven apart. Table tests reset the
 * player loop for each row, and clear the journal where they count entries.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_tests {
namespace {

using engine::RigidbodyConstraints;
using engine::Vector3;
using Journal = std::vector<std::string>;

class PhysicsContacts : public PhysicsFixture {
protected:
    // Counts exact matches since the journal was last cleared, so 1 means that the event came and
    // was not repeated.
    static long Count(const std::string& entry) {
        return std::count(journal().begin(), journal().end(), entry);
    }
    // A wider sphere on a layer of its own, child of `body`'s object: a soldier's point.
    static engine::SphereCollider* Point(const std::string& name, engine::SphereCollider& body, int layer) {
        // Created directly rather than through the fixture's Object, so the point carries no
        // probe. Its touches appear in the journal under the names of the objects that do have
        // one.
        engine::GameObject* point = engine::GameObject::Create(name);
        point->SetLayer(layer);
        point->transform()->SetParent(body.transform(), false);
        auto* sphere = point->AddComponent<engine::SphereCollider>();
        sphere->radius = 1.0f;
        return sphere;
    }
};

TEST_F(PhysicsContacts, BodiesPlacedByPositionTouchOnceAndPartOnce) {
    engine::SphereCollider* left = Ball("Left", Vector3(-2, 0, 0));
    engine::SphereCollider* right = Ball("Right", Vector3(2, 0, 0));
    Body(left);
    Body(right);
    // They walk into each other for a while, then walk apart.
    float x = 2.0f;
    for (int step = 0; step < 14; ++step) {
        // x falls from 2.0 to 0.4 in eight steps and then grows by 0.4 a step. The centres are 2x
        // apart and the radii add up to 1, so the balls overlap once x is below 0.5: at the eighth
        // step they are 0.8 apart, one step later 1.6.
        x += step < 8 ? -0.2f : 0.4f;
        Move(left, Vector3(-x, 0, 0));
        Move(right, Vector3(x, 0, 0));
        Steps(1);
    }
    EXPECT_EQ(journal(), (Journal{"Left.CollisionEnter(Right)", "Right.CollisionEnter(Left)",
                                  "Left.CollisionExit(Right)", "Right.CollisionExit(Left)"}));
    // Only enter events are collected, one from either side, and the journal above shows that
    // Left's came first.
    ASSERT_EQ(ContactProbe::collisions().size(), 2u);
    const engine::Collision& seenByLeft = ContactProbe::collisions()[0];
    EXPECT_EQ(seenByLeft.gameObject, right->gameObject());
    EXPECT_EQ(seenByLeft.rigidbody, right->attachedRigidbody());
    ASSERT_FALSE(seenByLeft.contacts.empty());
    // Left stands on the negative side, so a normal pointing from Right towards it has a negative
    // x.
    EXPECT_LT(seenByLeft.contacts[0].normal.x, -0.9f)
        << "the normal points from the other body towards this one";
}

TEST_F(PhysicsContacts, SolidPairsNeedANonKinematicBody) {
    // A side without a body is a static collider, and its kinematic flag is then ignored.
    struct Case {
        bool firstBody;
        bool firstKinematic;
        bool secondBody;
        bool secondKinematic;
        bool touches;
    };
    const Case cases[] = {
        {true, false, false, false, true}, // dynamic against static
        {true, false, true, true, true},   // dynamic against kinematic
        {true, true, false, false, false}, // kinematic against static
        {true, true, true, true, false},   // kinematic against kinematic
    };
    for (const Case& c : cases) {
        // The rows reuse the same object names, so without a reset and a cleared journal their
        // counts would mix.
        engine::PlayerLoop::ResetState();
        journal().clear();
        engine::SphereCollider* first = Ball("First", Vector3(0, 0, 0));
        // The ball reaches x = 0.5 and the box begins at 0.8 - 0.5 = 0.3. They overlap by 0.2 in
        // every row, so a missing event means the pair was refused, not that there was a gap.
        engine::BoxCollider* second = Box("Second", Vector3(0.8f, 0, 0), Vector3(1, 1, 1));
        if (c.firstBody) {
            Body(first, c.firstKinematic);
        }
        if (c.secondBody) {
            Body(second, c.secondKinematic);
        }
        Steps(1);
        EXPECT_EQ(Count("First.CollisionEnter(Second)"), c.touches ? 1 : 0)
            << "kinematic " << c.firstKinematic << "/" << c.secondBody << c.secondKinematic;
    }
}

TEST_F(PhysicsContacts, LayerMatrixSuppressesContactsAndTriggers) {
    constexpr int kPlayer = 8;
    constexpr int kLoot = 9;
    engine::SphereCollider* runner = Ball("Runner", Vector3(0, 0, 0), 0.5f, kPlayer);
    Body(runner);
    Box("Wall", Vector3(0.8f, 0, 0), Vector3(1, 1, 1), kLoot);
    // The coin covers x from -1 to 0 and the runner from -0.5 to 0.5, so both the coin and the
    // wall overlap the runner from the start. Only the matrix keeps the journal empty.
    Ball("Coin", Vector3(-0.5f, 0, 0), 0.5f, kLoot)->isTrigger = true;

    engine::Physics::IgnoreLayerCollision(kPlayer, kLoot);
    // Asked with the layers swapped, because the setting holds for the pair and not for an order.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(kLoot, kPlayer));
    Steps(3);
    EXPECT_TRUE(journal().empty());

    engine::Physics::IgnoreLayerCollision(kPlayer, kLoot, false);
    Steps(1);
    EXPECT_EQ(Count("Runner.CollisionEnter(Wall)"), 1);
    EXPECT_EQ(Count("Runner.TriggerEnter(Coin)"), 1);

    // The test moves nothing between these steps; the exits must come from the change to the
    // matrix.
    engine::Physics::IgnoreLayerCollision(kPlayer, kLoot);
    Steps(1);
    EXPECT_EQ(Count("Runner.CollisionExit(Wall)"), 1) << "a pair the matrix now refuses ends";
    EXPECT_EQ(Count("Runner.TriggerExit(Coin)"), 1);
}

TEST_F(PhysicsContacts, TouchOnlyLayersReportTheirContactsAndPassThrough) {
    constexpr int kSquad = 8;
    constexpr int kPoint = 9;
    constexpr int kWall = 10;
    struct Case {
        const char* name;
        int otherLayer; // the layer of the body the walker runs into
        bool pushed;
    };
    const Case cases[] = {
        {"squad mate", kSquad, false},
        {"a stranger", kWall, true},
    };
    for (const Case& c : cases) {
        engine::PlayerLoop::ResetState();
        journal().clear();
        // Squad members and points still report touching a squad member, but neither is pushed by
        // it. The stranger's layer is left out, so it keeps pushing.
        engine::Physics::SetLayersPush(kSquad, kSquad, false);
        engine::Physics::SetLayersPush(kSquad, kPoint, false);
        EXPECT_FALSE(engine::Physics::LayersPush(kPoint, kSquad));
        engine::SphereCollider* walker = Ball("Walker", Vector3(-3, 0, 0), 0.5f, kSquad);
        Body(walker);
        // A body of two layers, like a soldier with its wider point: only its touch-only layers meet.
        engine::SphereCollider* other = Ball("Other", Vector3(0, 0, 0), 0.5f, c.otherLayer);
        Point("Point", *other, kPoint);
        Body(other);
        for (int step = 1; step <= 10; ++step) {
            // The walker goes from -2.7 to 0 in ten steps of 0.3. It meets the wide point at a
            // distance of 1.5 and the other ball at 1.0, and would end exactly on the other's
            // centre if nothing stops it.
            Move(walker, Vector3(-3.0f + 0.3f * static_cast<float>(step), 0, 0));
            Steps(1);
        }
        // The overlap lasts over several steps and must still count as a single enter.
        EXPECT_EQ(Count("Walker.CollisionEnter(Point)"), 1) << c.name;
        const float moved = Vector3::Distance(other->transform()->position(), Vector3(0, 0, 0));
        if (c.pushed) {
            EXPECT_GT(moved, 0.1f) << c.name;
        } else {
            EXPECT_EQ(moved, 0.0f) << c.name;
            // Reaching 0 shows that the walker was not pushed back either; the check on `moved`
            // covers only the other body.
            EXPECT_NEAR(walker->transform()->position().x, 0.0f, 1e-4f) << c.name << " did not block";
        }
    }
}

// Two squad mates standing with their wide points overlapping: once the pair settles, Bullet is not
// asked about it again, yet any change to either side must still end the touch.
TEST_F(PhysicsContacts, StandingTouchOnlyPairsStillHearEveryChange) {
    constexpr int kSquad = 8;
    constexpr int kPoint = 9;
    constexpr int kAside = 10;
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. They may still
        // use kAside, since it is a constexpr whose value alone is read.
        void (*change)(engine::SphereCollider& body, engine::SphereCollider& point);
    };
    const Case cases[] = {
        {"the body walks away", [](engine::SphereCollider& body, engine::SphereCollider&) {
             Move(&body, Vector3(6, 0, 0));
         }},
        {"the point moves inside its body", [](engine::SphereCollider&, engine::SphereCollider& point) {
             point.transform()->SetLocalPosition(Vector3(0, 5, 0));
         }},
        {"the point shrinks",
         [](engine::SphereCollider&, engine::SphereCollider& point) { point.radius = 0.2f; }},
        {"the point changes layer", [](engine::SphereCollider&, engine::SphereCollider& point) {
             point.gameObject()->SetLayer(kAside);
         }},
    };
    for (const Case& c : cases) {
        engine::PlayerLoop::ResetState();
        journal().clear();
        engine::Physics::SetLayersPush(kSquad, kSquad, false);
        engine::Physics::SetLayersPush(kSquad, kPoint, false);
        engine::Physics::SetLayersPush(kPoint, kPoint, false);
        // Lets the last row work: a point that changes to kAside no longer meets the other point.
        // The end of the loop lifts it again.
        engine::Physics::IgnoreLayerCollision(kPoint, kAside);
        engine::SphereCollider* points[2] = {};
        engine::SphereCollider* bodies[2] = {};
        for (int i = 0; i < 2; ++i) {
            const std::string name = i == 0 ? "First" : "Second";
            // The centres are 1.8 apart. Point against point reaches 1 + 1 = 2 and overlaps, while
            // a point against the other ball reaches only 1.5, so exactly one pair can touch.
            bodies[i] = Ball(name, Vector3(1.8f * static_cast<float>(i), 0, 0), 0.5f, kSquad);
            points[i] = Point(name + "Point", *bodies[i], kPoint);
            // Frozen completely, so nothing but the row's own change can disturb the pair.
            Body(bodies[i])->constraints = RigidbodyConstraints::FreezeAll;
        }
        Steps(6);
        EXPECT_EQ(Count("First.CollisionEnter(SecondPoint)"), 1) << c.name;
        // Without this the test could pass even though the pair was examined on every step, and
        // the skipping it is about would go untested.
        EXPECT_GT(engine::PhysicsWorld::Instance()->settledPairsSkipped(), 0u) << c.name << ": never settled";

        // The change separates the points: moving the body leaves them 6 apart, raising the point
        // about 5.3, and shrinking it cuts the reach to 1.2, below 1.8. The layer change leaves
        // them overlapping and relies on the matrix.
        c.change(*bodies[1], *points[1]);
        Steps(2);
        EXPECT_EQ(Count("First.CollisionExit(SecondPoint)"), 1) << c.name;
        // Still one enter, so the change ended the touch without first starting it again.
        EXPECT_EQ(Count("First.CollisionEnter(SecondPoint)"), 1) << c.name;
        engine::Physics::IgnoreLayerCollision(kPoint, kAside, false);
    }
}

TEST_F(PhysicsContacts, FrozenAxesDoNotMoveUnderAPush) {
    struct Case {
        RigidbodyConstraints constraints;
        Vector3 moves; // 1 where the body should move
    };
    const Case cases[] = {
        {RigidbodyConstraints::FreezePositionX, {0, 1, 1}},
        {RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ, {1, 0, 0}},
        {RigidbodyConstraints::FreezeAll, {0, 0, 0}},
        {RigidbodyConstraints::None, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        engine::PlayerLoop::ResetState();
        engine::SphereCollider* ball = Ball("Ball", Vector3(0, 0, 0));
        engine::Rigidbody* body = Body(ball);
        body->constraints = c.constraints;
        // Gravity pulls on y in addition to the impulse, so a frozen y has to withstand both.
        body->useGravity = true;
        body->AddForce(Vector3(3, 3, 3), engine::ForceMode::Impulse);
        Steps(5);
        const Vector3 p = ball->transform()->position();
        for (int axis = 0; axis < 3; ++axis) {
            if (c.moves[axis] == 0.0f) {
                // Compared exactly: a frozen axis may not drift even slightly.
                EXPECT_EQ(p[axis], 0.0f)
                    << "axis " << axis << " of constraints " << static_cast<int>(c.constraints);
            } else {
                EXPECT_NE(p[axis], 0.0f)
                    << "axis " << axis << " of constraints " << static_cast<int>(c.constraints);
            }
        }
    }
}

TEST_F(PhysicsContacts, BodyPlacedIntoAStaticBoxIsPushedOut) {
    Box("Wall", Vector3(0, 0, 0), Vector3(2, 2, 2));
    engine::SphereCollider* walker = Ball("Walker", Vector3(3, 0, 0));
    // Assigning replaces the mask that Body set, so FreezeRotation has to be named again.
    Body(walker)->constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY;
    Steps(1);

    Move(walker, Vector3(1.2f, 0, 0)); // 0.3 deep
    Steps(10);
    // The wall ends at x = 1 and the radius is 0.5, so the surfaces just touch at 1.5; 0.03 of
    // overlap may remain.
    EXPECT_GT(walker->transform()->position().x, 1.47f);

    // Walking on into the wall every step keeps him outside it.
    for (int step = 0; step < 30; ++step) {
        // Each step starts from where the last push left him. Thirty steps of 0.1 make 3 units,
        // enough to carry him from 1.5 right through the wall to -1.5 if the pushing failed.
        Move(walker, walker->transform()->position() - Vector3(0.1f, 0, 0));
        Steps(1);
    }
    EXPECT_GT(walker->transform()->position().x, 1.4f);
    EXPECT_EQ(walker->transform()->position().y, 0.0f);
    EXPECT_EQ(walker->attachedRigidbody()->velocity(), Vector3::zero())
        << "pushing out leaves no speed behind";
}

TEST_F(PhysicsContacts, FallingBodyRestsOnTheGround) {
    Box("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    engine::BoxCollider* crate = Box("Crate", Vector3(0, 2, 0), Vector3(1, 1, 1));
    // Added directly because Body would switch gravity off and freeze rotation, and this crate has
    // to fall.
    engine::Rigidbody* body = crate->gameObject()->AddComponent<engine::Rigidbody>();
    // 100 steps of 0.02 s are 2 s. Falling 1.5 units takes about 0.55 s, which leaves the rest for
    // settling.
    Steps(100);
    // The ground's top is at -0.5 + 0.5 = 0, so a crate with a half height of 0.5 rests at 0.5.
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    EXPECT_EQ(Count("Crate.CollisionEnter(Ground)"), 1);
}

} // namespace
} // namespace physics_tests
