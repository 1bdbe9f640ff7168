// Costs of the physics world in a level-sized scene: one step with moving characters and area
// triggers, and the overlap-sphere queries the characters make to find targets.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/RandomStream.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/PlayerLoop.h"

namespace {

using engine::Vector3;

// The benchmark names spell out 300 characters and 50 triggers, so changing either constant means
// renaming BM_PhysicsStep300Characters50Triggers too.
constexpr int kCharacters = 300;
constexpr int kTriggers = 50;
// The ground runs from -50 to 50 on x and z. Centres of walls and areas are drawn from the same
// range, so a box near the edge can stick out past the ground.
constexpr float kHalfLevel = 50.0f;

// Counts the callbacks a character receives, so their delivery is part of the measured cost.
class Counter : public engine::Behaviour {
public:
    int calls = 0;
    void OnTriggerEnter(engine::Collider&) override { ++calls; }
    void OnTriggerStay(engine::Collider&) override { ++calls; }
    void OnCollisionEnter(const engine::Collision&) override { ++calls; }
};

// The two vectors run in parallel: headings[i] is the walking direction of characters[i], so both
// must grow together. The transforms belong to their game objects and are not owned here.
struct Level {
    std::vector<engine::Transform*> characters;
    std::vector<Vector3> headings;
};

// A 100 × 100 ground with blocking walls, area triggers, and characters on layer 8 packed tightly
// enough that neighbours keep bumping into each other.
Level BuildLevel() {
    engine::RegisterPhysicsTypes();
    engine::PlayerLoop::ResetState();
    // The fixed seed gives every call the same layout. All positions, sizes and headings come from
    // this one stream in order, so one extra draw shifts everything generated after it.
    engine::RandomStream random(7);
    Level level;
    auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();
    ground->size = Vector3(2 * kHalfLevel, 1, 2 * kHalfLevel);
    // The box is 1 high and centred at -0.5, which puts its top face at y = 0. Walls and areas are
    // 2 high and centred at 1, so they stand on it.
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    for (int i = 0; i < 40; ++i) {
        auto* wall = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();
        wall->size = Vector3(random.Range(1.0f, 6.0f), 2, random.Range(1.0f, 6.0f));
        wall->transform()->SetPosition(
            Vector3(random.Range(-kHalfLevel, kHalfLevel), 1, random.Range(-kHalfLevel, kHalfLevel)));
    }
    for (int i = 0; i < kTriggers; ++i) {
        auto* area = engine::GameObject::Create("Area")->AddComponent<engine::BoxCollider>();
        area->isTrigger = true;
        area->size = Vector3(4, 2, 4);
        area->transform()->SetPosition(
            Vector3(random.Range(-kHalfLevel, kHalfLevel), 1, random.Range(-kHalfLevel, kHalfLevel)));
    }
    for (int i = 0; i < kCharacters; ++i) {
        engine::GameObject* character = engine::GameObject::Create("Character");
        // The overlap benchmark searches with a mask for this same layer, so the two numbers must
        // change together.
        character->SetLayer(8);
        // 300 characters share a 40 by 40 square, about 5.3 square units each, although the ground
        // is 100 by 100.
        character->transform()->SetPosition(
            Vector3(random.Range(-20.0f, 20.0f), 1, random.Range(-20.0f, 20.0f)));
        character->AddComponent<engine::CapsuleCollider>();
        auto* body = character->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->constraints =
            engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;
        character->AddComponent<Counter>();
        level.characters.push_back(character->transform());
        const float angle = random.Range(0.0f, 6.2831853f);
        level.headings.emplace_back(std::cos(angle), 0.0f, std::sin(angle));
    }
    // One step runs before returning, so the work of the first step with all these new bodies
    // stays out of the timed loops.
    engine::Physics::Simulate(0.02f);
    return level;
}

void BM_PhysicsStep300Characters50Triggers(benchmark::State& state) {
    Level level = BuildLevel();
    // Steps 0 to 99 give sign +1 and steps 100 to 199 give -1. At 0.07 per step a character walks
    // 7 units out and then 7 back, apart from collision pushes, so the crowd does not drift away
    // however many iterations run.
    int step = 0;
    for (auto _ : state) {
        // Characters walk by setting their position, as the game moves them.
        const float sign = (step++ / 100) % 2 == 0 ? 1.0f : -1.0f;
        for (size_t i = 0; i < level.characters.size(); ++i) {
            engine::Transform* t = level.characters[i];
            t->SetPosition(t->position() + level.headings[i] * (0.07f * sign));
        }
        engine::Physics::Simulate(0.02f);
    }
    engine::PlayerLoop::ResetState();
}
BENCHMARK(BM_PhysicsStep300Characters50Triggers)->Unit(benchmark::kMillisecond);

// One iteration is the whole batch of 10,000 queries, so a reported 1 ms means 100 ns per query.
void BM_OverlapSphere10000(benchmark::State& state) {
    BuildLevel();
    engine::RandomStream random(11);
    std::vector<Vector3> centres;
    for (int i = 0; i < 10000; ++i) {
        // Centres reach 25 while characters start within 20, so some queries find little: from the
        // corner (25, 25) the starting square is about 7.1 away, beyond the radius of 3.
        centres.emplace_back(random.Range(-25.0f, 25.0f), 1.0f, random.Range(-25.0f, 25.0f));
    }
    const engine::LayerMask enemies = engine::LayerMask::Of(8);
    size_t found = 0;
    for (auto _ : state) {
        for (const Vector3& centre : centres) {
            found += engine::Physics::OverlapSphere(centre, 3.0f, enemies).size();
        }
    }
    // The total covers all iterations, hence the division by both batch size and iteration count:
    // 150,000 hits over 3 iterations is 5 per query.
    benchmark::DoNotOptimize(found);
    state.counters["hits/query"] =
        static_cast<double>(found) / (10000.0 * static_cast<double>(state.iterations()));
    engine::PlayerLoop::ResetState();
}
BENCHMARK(BM_OverlapSphere10000)->Unit(benchmark::kMillisecond);

} // namespace
