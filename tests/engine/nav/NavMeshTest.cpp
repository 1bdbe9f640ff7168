/*
 * Tests the mesh itself, without agents: building from colliders, snapping points onto the
 * surface, finding paths, and rebuilding after a collider is switched. The levels are small enough
 * that expected positions follow from two numbers, the ground's edge and the agent radius of 0.5
 * by which the walkable area is inset. Queries go through the static NavMesh functions and so read
 * whichever mesh was built last; after Clear they find nothing.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "tests/engine/nav/NavFixture.h"
#include "tests/support/LogCapture.h"

namespace nav_tests {
namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

class NavMeshBuild : public NavFixture {};

TEST_F(NavMeshBuild, SamplePositionSnapsPointsOntoTheMesh) {
    Ground(-10, -10, 10, 10);
    ASSERT_TRUE(NavMesh::Build(settings));
    // 20 / 16 is 1.25, so each side needs 2 tiles, which gives 2 * 2 = 4.
    EXPECT_EQ(NavMesh::tileCount(), 4) << "20 units of ground at 16 units per tile";
    const float inf = engine::Mathf::Infinity;
    // `expected` is read only for rows where `found` is true.
    struct Case {
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    // The walkable edge lies one agent radius (0.5) inside the ground's edge.
    const Case cases[] = {
        {{2, 3, 2}, 5.0f, true, {2, 0, 2}},
        {{2, 3, 2}, 1.0f, false, {}},
        {{15, 0, 0}, 1.0f, false, {}},
        {{15, 0, 0}, inf, true, {9.5f, 0, 0}},
        {{200, 40, -3}, inf, true, {9.5f, 0, -3}},
    };
    // The point (2, 3, 2) hangs 3 above the ground, within a reach of 5 but not of 1. The point at
    // x = 15 is 5.5 away from the walkable edge at 9.5, so a reach of 1 misses it and an unlimited
    // one snaps it to the edge.
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance), c.found)
            << c.source.x << "," << c.source.z;
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_NEAR(hit.position.x, c.expected.x, 0.3f);
            EXPECT_NEAR(hit.position.y, c.expected.y, 0.01f) << "the mesh lies on the ground";
            EXPECT_NEAR(hit.position.z, c.expected.z, 0.3f);
            EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, hit.position), 1e-3f);
        }
    }
    NavMesh::Clear();
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero(), hit, inf)) << "no mesh, nothing found";
}

TEST_F(NavMeshBuild, ObstaclesAreCutOutAndRebuiltWhenSwitched) {
    Ground(-10, -10, 10, 10);
    engine::GameObject* block = Obstacle(Vector3(0, 1, 0), Vector3(4, 2, 4));
    ASSERT_TRUE(NavMesh::Build(settings));
    NavMeshHit hit;
    // The block reaches 2 from the origin and the radius adds 0.5, so the nearest mesh is about
    // 2.5 away, out of reach for a search of 2.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 2.0f))
        << "2 from the block's edge plus the radius";
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // A straight path has two corners, its start and its end; a third means that it bends.
    EXPECT_GE(path.corners.size(), 3u) << "the path goes round the block";

    block->SetActive(false);
    // Build is not called again here. Running a frame is what lets the mesh notice the switched
    // collider.
    Frames(1);
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 0.1f)) << "rebuilt by itself";
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);

    block->SetActive(true);
    Frames(1);
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 2.0f));
}

TEST_F(NavMeshBuild, UnreachableTargetGivesAPartialPath) {
    Ground(-10, -3, -1, 3);
    Ground(1, -3, 10, 3); // a gap of 2 between the two
    ASSERT_TRUE(NavMesh::Build(settings));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-8, 0, 0), Vector3(8, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    // The left ground ends at x = -1, and the radius of 0.5 moves the mesh edge to -1.5.
    EXPECT_NEAR(path.corners.back().x, -1.5f, 0.3f) << "ends at the near edge of the gap";
    // The ground spans z from -3 to 3, so a source at z = 30 has no mesh near it. That fails
    // outright, unlike an unreachable target, which still yields a partial path.
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(-8, 0, 30), Vector3(8, 0, 0), NavMesh::AllAreas, path))
        << "a source far from the mesh has no path";
}

TEST_F(NavMeshBuild, NothingWalkableIsReported) {
    testing_support::LogCapture log;
    // There is no ground, and an obstacle does not count as walkable, so the build has nothing to
    // work with.
    Obstacle(Vector3::zero(), Vector3(4, 2, 4));
    EXPECT_FALSE(NavMesh::Build(settings));
    EXPECT_FALSE(NavMesh::hasMesh());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no box or mesh collider on the walkable layers"));
}

} // namespace
} // namespace nav_tests
