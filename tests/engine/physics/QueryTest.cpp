/*
 * Checks sphere overlap and ray queries against small scenes built with the fixture's helpers. A
 * test places colliders, may change them, then queries and compares names, counts or hit fields.
 * Where names are compared the order counts too: overlaps come back in creation order, ray hits by
 * distance. Moving or scaling a collider that was already queried is followed by a step, a frame
 * or a sync before the next query, whereas enabling, disabling and creating colliders must show at
 * once.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

namespace physics_tests {
namespace {

using engine::Collider;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Vector3;

class PhysicsQueries : public PhysicsFixture {
protected:
    // Keeps the order and any repeats of the query result, so one list comparison checks which
    // colliders came back, how often and in what order. The pointers are dereferenced unchecked,
    // so the list must hold no nulls.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders) {
            names.push_back(collider->gameObject()->name());
        }
        return names;
    }
};

TEST_F(PhysicsQueries, OverlapSphereFiltersByMaskInCreationOrder) {
    constexpr int kEnemy = 9;
    // Created far-to-near so that order by distance and by creation differ.
    Ball("FarEnemy", Vector3(4, 0, 0), 0.5f, kEnemy);
    Box("Crate", Vector3(0, 0, 3), Vector3(1, 1, 1));
    auto* capsule = Object("Soldier", Vector3(-2, 0, 0), kEnemy)->AddComponent<engine::CapsuleCollider>();
    Body(capsule);
    Ball("Aura", Vector3(0, 0, 0), 1.0f, kEnemy)->isTrigger = true;
    Ball("Outside", Vector3(0, 0, -9), 0.5f, kEnemy);

    // The reach is 4 around the origin. FarEnemy is centred at 4 but its radius of 0.5 brings it
    // in to 3.5, while the nearest point of Outside is 8.5 away.
    const auto everything = Physics::OverlapSphere(Vector3::zero(), 4.0f);
    EXPECT_EQ(Names(everything), (std::vector<std::string>{"FarEnemy", "Crate", "Soldier", "Aura"}));
    const auto enemies = Physics::OverlapSphere(Vector3::zero(), 4.0f, LayerMask::Of(kEnemy));
    EXPECT_EQ(Names(enemies), (std::vector<std::string>{"FarEnemy", "Soldier", "Aura"}));
    const auto solidEnemies =
        Physics::OverlapSphere(Vector3::zero(), 4.0f, LayerMask::Of(kEnemy), QueryTriggerInteraction::Ignore);
    EXPECT_EQ(Names(solidEnemies), (std::vector<std::string>{"FarEnemy", "Soldier"}));
    // Compares the pointers themselves, so the same colliders must return in the same order after
    // each further step.
    for (int run = 0; run < 5; ++run) {
        Steps(1);
        EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 4.0f, LayerMask::Of(kEnemy)), enemies);
    }
}

// The overlap grid places again only what moved between queries: each change below must show in
// the very next query, whether it came from a step, a sync or a collider joining or leaving.
TEST_F(PhysicsQueries, OverlapSphereFollowsEveryChangeBetweenQueries) {
    constexpr int kEnemy = 9;
    auto* runner = Ball("Runner", Vector3(0, 0, 0), 0.5f, kEnemy);
    Body(runner);
    engine::GameObject* point = engine::GameObject::Create("Point");
    point->transform()->SetParent(runner->transform(), false);
    // With the runner at the origin this puts the point at world (0, 0, 2). Its radius of 0.25
    // ends at 1.75, out of reach of the first probe.
    point->transform()->SetLocalPosition(Vector3(0, 0, 2));
    point->AddComponent<engine::SphereCollider>()->radius = 0.25f;
    auto* post = Ball("Post", Vector3(5, 0, 0), 0.5f);
    // The probe is small so that it touches only what stands at the asked place, and an empty list
    // proves that nothing was left behind there.
    const auto near = [](const Vector3& at) { return Names(Physics::OverlapSphere(at, 0.3f)); };
    using Names_ = std::vector<std::string>;
    ASSERT_EQ(near(Vector3(0, 0, 0)), Names_{"Runner"});

    Move(runner, Vector3(0, 0, 10)); // a body moved by its transform, then a step
    Steps(1);
    EXPECT_EQ(near(Vector3(0, 0, 0)), Names_{});
    EXPECT_EQ(near(Vector3(0, 0, 10)), Names_{"Runner"});
    EXPECT_EQ(near(Vector3(0, 0, 12)), Names_{"Point"}) << "a compound child rides along";

    point->transform()->SetLocalPosition(Vector3(2, 0, 0)); // a child moved within its body
    Physics::SyncTransforms();
    EXPECT_EQ(near(Vector3(0, 0, 12)), Names_{});
    // The child's world place is the runner's (0, 0, 10) plus its new local (2, 0, 0).
    EXPECT_EQ(near(Vector3(2, 0, 10)), Names_{"Point"});

    Move(post, Vector3(400, 0, -300)); // far past the bounds the grid was built with
    Physics::SyncTransforms();
    EXPECT_EQ(near(Vector3(5, 0, 0)), Names_{});
    EXPECT_EQ(near(Vector3(400, 0, -300)), Names_{"Post"});

    post->SetEnabled(false); // leaving, then joining as a trigger on another layer
    EXPECT_EQ(near(Vector3(400, 0, -300)), Names_{});
    post->isTrigger = true;
    post->gameObject()->SetLayer(kEnemy);
    post->SetEnabled(true);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(400, 0, -300), 0.3f, LayerMask::Of(kEnemy))),
              Names_{"Post"});
    // The same query without triggers comes back empty, so the flag set while the collider was
    // disabled took effect when it joined again.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(400, 0, -300), 0.3f, LayerMask::Of(kEnemy),
                                           QueryTriggerInteraction::Ignore)),
              Names_{});
    Ball("Late", Vector3(0, 0, 10), 0.5f); // a newcomer where others already are
    EXPECT_EQ(near(Vector3(0, 0, 10)), (Names_{"Runner", "Late"}));
    for (int i = 0; i < 100; ++i) { // many entries leaving the bounds bring a full build
        Ball("Far" + std::to_string(i), Vector3(-900.0f - static_cast<float>(i), 0, 900), 0.5f);
    }
    // Far50 sits at x = -900 - 50 = -950. Its neighbours at -949 and -951 come no closer than 0.5,
    // beyond the 0.3 probe.
    EXPECT_EQ(near(Vector3(-950, 0, 900)), Names_{"Far50"});
    EXPECT_EQ(near(Vector3(0, 0, 10)), (Names_{"Runner", "Late"}));
}

TEST_F(PhysicsQueries, OverlapSphereTestsTheShapeNotItsBox) {
    // Turned by 45 degrees, the box has bounds reaching about 1.414 along x and z, so the first
    // probe is within them. Along that diagonal the box's face is only 1 from the centre and the
    // probe is about 1.697 out, which leaves a gap of 0.697 against a radius of 0.2.
    Box("Tilted", Vector3(0, 0, 0), Vector3(2, 2, 2))->transform()->SetEulerAngles(Vector3(0, 45, 0));
    // (1.2, 0, 1.2) lies inside the unrotated box's corner but outside the turned one.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(1.2f, 0, 1.2f), 0.2f).empty());
    // On the x axis the turned box's edge reaches about 1.414, so 1.2 is inside the shape.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(1.2f, 0, 0), 0.2f).size(), 1u);
}

TEST_F(PhysicsQueries, StaticColliderFollowsItsTransform) {
    engine::BoxCollider* crate = Box("Crate", Vector3(0, 0, 0), Vector3(1, 1, 1));
    ASSERT_EQ(Physics::OverlapSphere(Vector3::zero(), 0.1f).size(), 1u);
    crate->transform()->SetPosition(Vector3(10, 0, 0));
    // No sync is called here: running a frame must be enough to bring the move into the queries.
    Frames(1);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero(), 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere(Vector3(10, 0, 0), 0.1f).size(), 1u);
    // Four times as wide, the crate spans x = 8 to 12 and includes 11.8. Unscaled it would end at
    // 10.5.
    crate->transform()->SetLocalScale(Vector3(4, 1, 1));
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::OverlapSphere(Vector3(11.8f, 0, 0), 0.1f).size(), 1u) << "scale reaches the shape";
}

TEST_F(PhysicsQueries, RaycastHitsWithinItsLengthOnly) {
    constexpr int kWall = 10;
    Box("Wall", Vector3(0, 0, 10), Vector3(2, 2, 2), kWall); // near face at z = 9
    struct Case {
        float maxDistance;
        LayerMask mask;
        bool hits;
    };
    // The first two lengths end 0.1 before and 0.1 behind the near face. The last is long enough,
    // but its mask leaves out the wall's layer.
    const Case cases[] = {
        {8.9f, LayerMask::Everything(), false},
        {9.1f, LayerMask::Everything(), true},
        {engine::Mathf::Infinity, LayerMask::Everything(), true},
        {20.0f, LayerMask::Of(0), false},
    };
    for (const Case& c : cases) {
        engine::RaycastHit hit;
        // The direction has length 2 on purpose. Lengths and distances must still be in world
        // units: if 8.9 were multiplied by the direction it would reach 17.8 and hit, and the
        // reported distance would not be 9.
        ASSERT_EQ(Physics::Raycast(Vector3::zero(), Vector3(0, 0, 2), hit, c.maxDistance, c.mask), c.hits)
            << "max distance " << c.maxDistance;
        if (c.hits) {
            EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
            EXPECT_EQ(hit.point, Vector3(0, 0, 9));
            EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
            EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
            EXPECT_EQ(hit.transform.get(), hit.collider->transform());
        }
    }
}

TEST_F(PhysicsQueries, RaycastAllListsNearestFirstAndReportsBodies) {
    // The farthest collider is created first, so a list in creation order would fail the checks
    // below.
    Box("Far", Vector3(0, 0, 8), Vector3(1, 1, 1));
    engine::SphereCollider* near = Ball("Near", Vector3(0, 0, 3));
    engine::Rigidbody* body = Body(near);
    Ball("Trigger", Vector3(0, 0, 5))->isTrigger = true;
    const auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 20.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.get(), near);
    EXPECT_EQ(hits[0].rigidbody.get(), body);
    EXPECT_EQ(hits[1].collider->gameObject()->name(), "Trigger");
    EXPECT_EQ(hits[2].collider->gameObject()->name(), "Far");
    EXPECT_EQ(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 20.0f, LayerMask::Everything(),
                                  QueryTriggerInteraction::Ignore)
                  .size(),
              2u);
}

TEST_F(PhysicsQueries, MeshColliderStopsRaysAndSpheres) {
    auto* ground = Object("Ground", Vector3(0, 0, 0))->AddComponent<engine::MeshCollider>();
    ground->primitive = engine::MeshPrimitive::Plane;
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(2, 5, 2), Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_EQ(hit.normal, Vector3::up());
    // The plane is centred on the origin and so ends at x = 5, which a ray at x = 6 misses.
    EXPECT_FALSE(Physics::Raycast(Vector3(6, 5, 2), Vector3::down(), hit)) << "the plane is 10 wide";
    // At height 0.4 a sphere of radius 0.5 dips 0.1 below the plane. At 0.6 it stays 0.1 above it.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(1, 0.4f, 1), 0.5f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(1, 0.6f, 1), 0.5f).empty());
}

TEST_F(PhysicsQueries, BadMeshTrianglesAreReportedAndSkipped) {
    testing_support::LogCapture log;
    auto* mesh = Object("Broken", Vector3(0, 0, 0))->AddComponent<engine::MeshCollider>();
    // Index 7 is out of range for three vertices, so the second triangle is dropped whole, which
    // gives the 3 of 6 in the message. The first remains, and the ray at (0.2, 0.2) falls inside
    // it because x + z = 0.4 is below 1.
    mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 1, 0, 1, 7});
    EXPECT_TRUE(Physics::Raycast(Vector3(0.2f, 1, 0.2f), Vector3::down())) << "the good triangle stays";
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "MeshCollider on 'Broken': 3 of 6 triangle indices ignored"));
}

} // namespace
} // namespace physics_tests
