// A big fight on the first level: the commander runs a circle over his home ground with a chain of
// 200 soldiers while 100 enemies (ten patrols of a commander and nine recruits, on navigation
// agents) roam around it and shoot; nobody can die, so every frame is a full fight. Headless,
// through the real scene, 20 simulated seconds at 60 frames per second after a warm-up, reported
// per frame and split into navigation (the agents' crowd step), physics (the physics steps) and
// game logic with everything else the frame runs (target: under 1 ms for all of it). The label is a
// checksum of every object's name and world placement at the end: two builds that fight alike print
// the same one. The game lines the squad up behind the commander and only its front (about 20)
// closes up, so the second variant gathers all 200 right behind him: the whole squad in the fight.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/ContentHash.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/PlayerLoop.h"
#include "engine/ui/Input.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Humans/Enemy/GroupControllerEnemy.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolCommanderController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedController.h"
#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/MainMenuUI.h"

#include "app/Bootstrap.h"
#include "app/CommandLine.h"
#include "app/GameRegistration.h"

namespace {

namespace fs = std::filesystem;
using namespace Assets::Game::Scripts;

constexpr int kSoldiers = 200;
constexpr int kPatrols = 10;
constexpr int kRecruitsPerPatrol = 9;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmUpFrames = 240;
constexpr int kMeasuredFrames = 1200;
constexpr double kLapSeconds = 16.0;
constexpr const char* kCommanderPrefab = "Assets/Game/Prefabs/Characters/EnemyPatrolCommanderOpponent1.json";
constexpr const char* kRecruitPrefab = "Assets/Game/Prefabs/Characters/EnemyPatrolRecruitOpponent1.json";

using Clock = std::chrono::steady_clock;

// Seconds spent between two loop systems placed around the one measured.
struct Span {
    Clock::time_point began;
    double total = 0.0;
    void Begin() { began = Clock::now(); }
    void End() { total += std::chrono::duration<double>(Clock::now() - began).count(); }
};

Span physics;
Span navigation;

void AddSpans() {
    engine::PlayerLoop::AddSystem(engine::LoopPhase::PhysicsStep, -1000, "bench.physics.begin",
                                  [] { physics.Begin(); });
    engine::PlayerLoop::AddSystem(engine::LoopPhase::PhysicsStep, 1000, "bench.physics.end",
                                  [] { physics.End(); });
    engine::PlayerLoop::AddSystem(engine::LoopPhase::AfterUpdate, 9, "bench.nav.begin",
                                  [] { navigation.Begin(); });
    engine::PlayerLoop::AddSystem(engine::LoopPhase::AfterUpdate, 11, "bench.nav.end",
                                  [] { navigation.End(); });
}

engine::GameObject* Prefab(const char* path) {
    std::vector<engine::LoadError> errors;
    return engine::AssetDatabase::LoadPrefab(path, errors);
}

// Ten patrols on a ring around the commander's circle, each roaming around its own centre.
void SpawnEnemies() {
    engine::GameObject* commanderTemplate = Prefab(kCommanderPrefab);
    engine::GameObject* recruitTemplate = Prefab(kRecruitPrefab);
    for (int p = 0; p < kPatrols; ++p) {
        const double angle = 2.0 * std::numbers::pi * p / kPatrols;
        const engine::Vector3 centre(static_cast<float>(11.0 * std::cos(angle)), 0.0f,
                                     static_cast<float>(-12.0 + 16.0 * std::sin(angle)));
        engine::GameObject* patrol = engine::GameObject::Create("BenchPatrol" + std::to_string(p));
        patrol->transform()->SetPosition(centre);
        auto* group = patrol->AddComponent<Humans::Enemy::GroupControllerEnemy>();
        engine::GameObject* leader = engine::Instantiate(*commanderTemplate, centre,
                                                         engine::Quaternion::identity(), patrol->transform());
        auto* commander = leader->GetComponent<Humans::Enemy::Patrol::EnemyPatrolCommanderController>();
        commander->_enemyPackPatrolTransform = patrol->transform();
        commander->CommanderMovingEvent.AddListener(
            [group](engine::Vector3 point, float wait) { group->MoveAllRecruitedMembers(point, wait); });
        for (int r = 0; r < kRecruitsPerPatrol; ++r) {
            const engine::Vector3 spot = centre + engine::Vector3(static_cast<float>(r % 3) - 1.0f, 0.0f,
                                                                  -1.0f - static_cast<float>(r / 3));
            engine::GameObject* recruit = engine::Instantiate(
                *recruitTemplate, spot, engine::Quaternion::identity(), patrol->transform());
            group->groupMembers.emplace_back(recruit->GetComponent<Humans::GroupMember>());
        }
    }
}

// The game lines a bought squad up 3 units apart behind the commander (600 units for 200), and
// only the front of that line closes up: this puts all of them 10 abreast right behind him.
void GatherSquad(Humans::Player::GroupControllerPlayer& squad) {
    const engine::Vector3 commander = squad.transform()->position();
    int i = 0;
    for (const auto& member : squad.groupMembers) {
        const engine::Vector3 offset(1.2f * static_cast<float>(i % 10) - 5.4f, 0.0f,
                                     -1.5f - 1.2f * static_cast<float>(i / 10));
        member->transform()->SetPosition(commander + offset);
        ++i;
    }
}

int CountNear(Humans::Player::GroupControllerPlayer& squad, float distance) {
    const engine::Vector3 commander = squad.transform()->position();
    int near = 0;
    for (const auto& member : squad.groupMembers) {
        near += engine::Vector3::Distance(member->transform()->position(), commander) < distance ? 1 : 0;
    }
    return near;
}

void MakeEveryoneImmortal() {
    for (Capturable::Health* health : engine::FindObjectsOfType<Capturable::Health>()) {
        health->Immortal = true;
    }
}

void RunFrames(int count, int& lapFrame) {
    for (int i = 0; i < count; ++i, ++lapFrame) {
        const double angle = 2.0 * std::numbers::pi * lapFrame * kFrameSeconds / kLapSeconds;
        engine::Input::SetScriptedAxes(
            engine::Vector2{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
        engine::PlayerLoop::AdvanceAndRunFrame(kFrameSeconds);
    }
}

int CountFighting() {
    int fighting = 0;
    for (auto* recruit : engine::FindObjectsOfType<Humans::Enemy::Patrol::EnemyPatrolRecruitedController>()) {
        fighting += recruit->IsInState(HumanState::Fighting) ? 1 : 0;
    }
    return fighting;
}

// Every object's name, active flag, world position and rotation, in hierarchy order.
void AddTree(const engine::Transform& transform, engine::ContentHash& checksum) {
    const engine::GameObject* object = transform.gameObject();
    checksum.Bytes(object->name().data(), object->name().size() + 1);
    const char active = object->activeSelf() ? 1 : 0;
    checksum.Value(active);
    const engine::Vector3 position = transform.position();
    const engine::Quaternion rotation = transform.rotation();
    for (float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) {
        checksum.Value(value);
    }
    for (const engine::Transform* child : transform.children()) {
        AddTree(*child, checksum);
    }
}

std::string SceneChecksum() {
    engine::ContentHash checksum;
    for (const engine::Scene* scene : engine::SceneManager::runningScenes()) {
        for (const engine::GameObject* root : scene->rootGameObjects()) {
            AddTree(*root->transform(), checksum);
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "state %016llx", static_cast<unsigned long long>(checksum.value()));
    return text;
}

void BM_SquadOf200Fights100EnemiesOnTheFirstLevel(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("ll_fight_bench_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    looplegion::RunOptions options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = folder;
    options.contentRoot = fs::path(LL_CONTENT_ROOT);
    options.scene = looplegion::DefaultScenePath();
    looplegion::Bootstrap::Prepare(options);
    engine::GraphicsOptions graphics;
    graphics.headless = true;
    std::string error;
    if (!engine::Graphics::Initialize(graphics, error) || !looplegion::Bootstrap::LoadScene(options, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    AddSpans();
    int lapFrame = 0;
    engine::PlayerLoop::AdvanceAndRunFrame(kFrameSeconds);
    engine::FindObjectOfType<MainMenuUI>()->OnTapToPlay();
    auto* squad = Humans::Player::GroupControllerPlayer::Instance.get();
    while (squad->GetGroupMemberCount() < kSoldiers) {
        squad->SpawnMember(squad->transform(), false);
    }
    if (state.range(0) == 1) {
        GatherSquad(*squad);
    }
    SpawnEnemies();
    RunFrames(1, lapFrame);
    MakeEveryoneImmortal();
    RunFrames(kWarmUpFrames, lapFrame);

    double seconds = 0.0;
    int fighting = 0;
    for (auto _ : state) {
        physics.total = 0.0;
        navigation.total = 0.0;
        const auto start = Clock::now();
        RunFrames(kMeasuredFrames, lapFrame);
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        fighting = CountFighting();
    }
    const double perFrame = 1000.0 / kMeasuredFrames;
    state.counters["ms_per_frame"] = seconds * perFrame;
    state.counters["ms_navigation"] = navigation.total * perFrame;
    state.counters["ms_physics"] = physics.total * perFrame;
    state.counters["ms_game_and_rest"] = (seconds - navigation.total - physics.total) * perFrame;
    state.counters["soldiers"] = squad->GetGroupMemberCount();
    state.counters["enemy_recruits_fighting"] = fighting;
    state.counters["soldiers_within_30"] = CountNear(*squad, 30.0f);
    state.SetLabel(SceneChecksum());
    engine::Input::SetScriptedAxes(std::nullopt);
    fs::remove_all(folder);
}

// One run per process: the scene and its engine state are set up once. Argument 0: the squad as
// the game places it; 1: gathered behind the commander, so that all 200 take part.
BENCHMARK(BM_SquadOf200Fights100EnemiesOnTheFirstLevel)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SquadOf200Fights100EnemiesOnTheFirstLevel)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
