/*
 * Checks how a NavMeshAgent behaves over time on meshes built from plain ground and obstacle
 * colliders. A test lays out the level, builds the mesh, places an agent and then advances frames,
 * reading path, velocity and position in between. Building normally comes before the agent is
 * created; one test turns that round to check that a build picks up agents already waiting.
 * Whatever depends on movement or path finding is read after frames have run, since SetDestination
 * alone moves nobody.
 */
#include <gtest/gtest.h>

#include "tests/engine/nav/NavFixture.h"

namespace nav_tests {
namespace {

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;
using engine::Vector3;

class NavAgents : public NavFixture {};

TEST_F(NavAgents, CrossesTheMeshReachesTheGoalThenHasNoPath) {
    Ground(-10, -10, 10, 10);
    Obstacle(Vector3(0, 1, 0), Vector3(4, 2, 4));
    ASSERT_TRUE(engine::NavMesh::Build(settings));
    NavMeshAgent* agent = Agent(Vector3(-7, 0, -7));
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(Vector3(7, 0, 7)));
    // The request is only accepted here and answered in a later frame, so the path is pending and
    // hasPath is still false.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());

    Frames(1);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // From (-7, -7) to (7, 7) the straight line is 14 * sqrt(2), about 19.799, and it runs through
    // the block at the origin.
    EXPECT_GT(agent->remainingDistance(), 19.8f) << "round the block, longer than the straight line";
    Frames(30);
    EXPECT_GT(agent->velocity().magnitude(), 1.0f);
    EXPECT_GT(Vector3::Dot(agent->transform()->forward(), agent->velocity().normalized()), 0.9f)
        << "turned to where it walks";

    const float seconds = WalkUntilArrived(agent, 20.0f);
    EXPECT_LT(seconds, 20.0f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // Stopping distance 0.5 plus 0.1 of slack.
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), Vector3(7, 0, 7)), 0.6f);
    Frames(60);
    EXPECT_EQ(agent->velocity(), Vector3::zero()) << "comes to rest after arriving";
}

TEST_F(NavAgents, UnreachableGoalIsWalkedToAsFarAsPossible) {
    Ground(-10, -3, -1, 3);
    Ground(1, -3, 10, 3);
    ASSERT_TRUE(engine::NavMesh::Build(settings));
    NavMeshAgent* agent = Agent(Vector3(-8, 0, 0));
    ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, 0)));
    Frames(1);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    WalkUntilArrived(agent, 10.0f);
    EXPECT_FALSE(agent->hasPath());
    // Arriving drops the path but keeps its status, so a caller can still tell afterwards that the
    // goal was not reached.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // The left ground ends at x = -1 and its mesh about 0.5 further in, at -1.5. The agent is
    // expected another 0.5 before that, between -2.3 and -1.7.
    EXPECT_NEAR(agent->transform()->position().x, -2.0f, 0.3f) << "a radius short of the gap's edge";
}

TEST_F(NavAgents, OffTheMeshOrDisabledAgentsTakeNoDestination) {
    Ground(-10, -10, 10, 10);
    ASSERT_TRUE(engine::NavMesh::Build(settings));
    NavMeshAgent* stray = Agent(Vector3(50, 0, 50));
    EXPECT_FALSE(stray->isOnNavMesh());
    EXPECT_FALSE(stray->SetDestination(Vector3::zero()));

    NavMeshAgent* walker = Agent(Vector3(0, 0, 0));
    ASSERT_TRUE(walker->SetDestination(Vector3(5, 0, 0)));
    walker->SetEnabled(false);
    EXPECT_FALSE(walker->isOnNavMesh());
    EXPECT_FALSE(walker->hasPath());
    Frames(10);
    // The destination at x = 5 had been accepted before the disabling, so an agent that still
    // walked would show up here with x above 0.
    EXPECT_EQ(walker->transform()->position(), Vector3::zero()) << "a disabled agent stays put";
    walker->SetEnabled(true);
    EXPECT_TRUE(walker->isOnNavMesh());
}

TEST_F(NavAgents, EnabledBeforeTheBuildArePlacedByIt) {
    Ground(-10, -10, 10, 10);
    NavMeshAgent* agent = Agent(Vector3(3, 0.3f, 3));
    EXPECT_FALSE(agent->isOnNavMesh());
    ASSERT_TRUE(engine::NavMesh::Build(settings));
    EXPECT_TRUE(agent->isOnNavMesh());
    Frames(1);
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.01f) << "set down on the ground";
}

TEST_F(NavAgents, StopKeepsThePathAndWarpDropsIt) {
    Ground(-10, -10, 10, 10);
    ASSERT_TRUE(engine::NavMesh::Build(settings));
    NavMeshAgent* agent = Agent(Vector3(-5, 0, 0));
    ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
    Frames(20);
    agent->SetIsStopped(true);
    // Sixty frames let the agent slow down completely before its position is noted; the ten after
    // that must leave x exactly equal.
    Frames(60);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    const float stoppedAt = agent->transform()->position().x;
    Frames(10);
    EXPECT_EQ(agent->transform()->position().x, stoppedAt);

    ASSERT_TRUE(agent->Warp(Vector3(0, 0, 6)));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), Vector3(0, 0, 6)), 0.01f);
    // The ground ends at x = 10. A refused warp does not leave the agent where it stood on the
    // mesh: it is off the mesh afterwards.
    EXPECT_FALSE(agent->Warp(Vector3(40, 0, 0)));
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavAgents, PushedTransformDragsTheAgentAlong) {
    Ground(-10, -10, 10, 10);
    ASSERT_TRUE(engine::NavMesh::Build(settings));
    NavMeshAgent* agent = Agent(Vector3(0, 0, 0));
    Frames(1);
    // The transform is moved behind the agent's back. The next frame must take over x = 1 instead
    // of pulling the object back to 0, and the walk along z then starts from there.
    agent->transform()->SetPosition(Vector3(1, 0, 0));
    Frames(1);
    EXPECT_NEAR(agent->transform()->position().x, 1.0f, 0.05f);
    ASSERT_TRUE(agent->SetDestination(Vector3(1, 0, 5)));
    WalkUntilArrived(agent, 5.0f);
    EXPECT_NEAR(agent->transform()->position().z, 5.0f, 0.1f);
}

} // namespace
} // namespace nav_tests
