// Costs of navigation in a level-sized scene: building the mesh of a 100 × 100 level with
// obstacles, and one frame of a crowd of 200 agents walking across it.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/RandomStream.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavTypes.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/PlayerLoop.h"

namespace {

using engine::Vector3;

// Has to differ from layer 0, which Settings makes walkable, so that blocks count as obstacles and
// not as ground.
constexpr int kObstacleLayer = 12;
// Half a side of the ground: 2 * 50 gives the 100 × 100 level. Random spots stay within 45 of the
// middle on x and z, so they lie at least 5 units inside the edge.
constexpr float kHalfLevel = 50.0f;

engine::NavMeshBuildSettings Settings() {
    engine::NavMeshBuildSettings settings;
    settings.walkableLayers = engine::LayerMask::Of(0);
    settings.obstacleLayers = engine::LayerMask::Of(kObstacleLayer);
    return settings;
}

// Ground, a few walls on the ground layer, and blocks and pillars cut out as obstacles.
void BuildLevel() {
    engine::RegisterNavTypes();
    engine::PlayerLoop::ResetState();
    // The fixed seed gives each call the same sequence, so both benchmarks work on the same level.
    // An added or moved draw changes everything placed after it.
    engine::RandomStream random(3);
    auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();
    ground->size = Vector3(2 * kHalfLevel, 1, 2 * kHalfLevel);
    // The box is 1 high, so a centre at -0.5 puts its top face at y = 0, the height at which the
    // walkers are placed.
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    auto spot = [&] { return Vector3(random.Range(-45.0f, 45.0f), 0, random.Range(-45.0f, 45.0f)); };
    for (int i = 0; i < 20; ++i) {
        auto* wall = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();
        wall->size = Vector3(random.Range(4.0f, 10.0f), 2.5f, 1);
        // Half of the height 2.5 is added, so the wall stands on the ground instead of sinking
        // halfway into it. The boxes below are 2 high and are raised by 1 for the same reason.
        wall->transform()->SetPosition(spot() + Vector3(0, 1.25f, 0));
        wall->transform()->SetEulerAngles(Vector3(0, random.Range(0.0f, 180.0f), 0));
    }
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* block = engine::GameObject::Create("Block");
        block->SetLayer(kObstacleLayer);
        block->transform()->SetPosition(spot() + Vector3(0, 1, 0));
        // Even indices become boxes and odd ones capsules, 30 of each.
        if (i % 2 == 0) {
            block->AddComponent<engine::BoxCollider>()->size =
                Vector3(random.Range(1.0f, 5.0f), 2, random.Range(1.0f, 5.0f));
        } else {
            block->AddComponent<engine::CapsuleCollider>()->radius = random.Range(0.5f, 1.5f);
        }
    }
}

void BM_NavMeshBuild100x100(benchmark::State& state) {
    BuildLevel();
    const engine::NavMeshBuildSettings settings = Settings();
    for (auto _ : state) {
        // Keeps the compiler from dropping the result of the build as unused.
        benchmark::DoNotOptimize(engine::NavMesh::Build(settings));
    }
    // Read before Clear, while the mesh is still in place.
    state.counters["tiles"] = engine::NavMesh::tileCount();
    engine::NavMesh::Clear();
    engine::PlayerLoop::ResetState();
}
BENCHMARK(BM_NavMeshBuild100x100)->Unit(benchmark::kMillisecond);

void BM_CrowdUpdate200Agents(benchmark::State& state) {
    BuildLevel();
    // The mesh comes before the walkers, so it is there when the agents are added and get their
    // first destination.
    engine::NavMesh::Build(Settings());
    engine::RandomStream random(5);
    auto spot = [&] { return Vector3(random.Range(-45.0f, 45.0f), 0, random.Range(-45.0f, 45.0f)); };
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* walker = engine::GameObject::Create("Walker");
        walker->transform()->SetPosition(spot());
        agents.push_back(walker->AddComponent<engine::NavMeshAgent>());
        agents.back()->SetDestination(spot());
    }
    engine::NavWorld& world = *engine::NavWorld::Instance();
    // Let the first paths settle, as in a level that has been running for a while.
    for (int i = 0; i < 30; ++i) {
        // Thirty steps of 1/60 s simulate half a second, outside the timed loop.
        world.Update(1.0f / 60.0f);
    }
    for (auto _ : state) {
        for (engine::NavMeshAgent* agent : agents) {
            // Agents without a path get a new goal, which keeps the crowd walking however many
            // iterations run. One still waiting for its path is left alone, or its request would
            // be replaced in each frame. This check is part of the measured time.
            if (!agent->hasPath() && !agent->pathPending()) {
                agent->SetDestination(spot());
            }
        }
        world.Update(1.0f / 60.0f);
    }
    engine::NavMesh::Clear();
    engine::PlayerLoop::ResetState();
}
BENCHMARK(BM_CrowdUpdate200Agents)->Unit(benchmark::kMillisecond);

} // namespace
