// One simulated minute of the player's squad: a 200-soldier chain following a commander who runs
// in a circle, headless, timed per frame of 1/60 s (target: under 2 ms).
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/PlayerLoop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"
#include "engine/ui/OnScreenJoystick.h"

#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/Humans/Player/Recruited/PlayerRecruitedController.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/JoystickValues.h"
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"
#include "Assets/Game/Scripts/SquadRegistration.h"
#include "Assets/Game/Scripts/Upgrade/PlayerMoveSpeedUpgrade.h"
#include "Assets/Game/Scripts/Upgrade/PlayerSoldierBuyUpgrade.h"

namespace {

using namespace Assets::Game::Scripts;
using Commander = Humans::Player::Commander::PlayerCommanderController;
using Soldier = Humans::Player::Recruited::PlayerRecruitedController;
using Squad = Humans::Player::GroupControllerPlayer;

// Sets the bought squad size, the size of the pool and the count the final check expects, so the
// three cannot disagree.
constexpr int kSoldiers = 200;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kFramesPerMinute = 3600;
// At 60 frames per second a lap takes 720 frames, so the simulated minute holds five laps.
constexpr double kLapSeconds = 12.0;    // one circle; about 9.5 units of radius at speed 5
constexpr float kMaxLeadGap = 10.0f;    // units; a first soldier further back is not following
constexpr float kCommanderSpeed = 5.0f; // units per second
constexpr int kPoolRefill = 10;

// The animator the squad tests give their characters: the facade's parameters and an idle state.
engine::AnimatorController& CharacterAnimator() {
    // Built once on first use and kept until the program ends. All bodies share it by plain
    // pointer, so it has to outlive every level built from it.
    static const std::unique_ptr<engine::AnimatorController> controller = [] {
        auto made = std::make_unique<engine::AnimatorController>();
        using Type = engine::AnimatorParameterType;
        made->parameters = {
            {"Run", Type::Bool},     {"MoveSpeed", Type::Float}, {"FiringTrigger", Type::Trigger},
            {"Idle", Type::Trigger}, {"Die", Type::Int},         {"AnimationOffset", Type::Float}};
        engine::AnimatorLayer layer;
        layer.name = "Base";
        engine::AnimatorState idle;
        idle.name = "Idle";
        // push_back copies the state into the layer, and then the layer into the controller, so
        // each must be filled in before it is added.
        layer.states.push_back(idle);
        made->layers.push_back(layer);
        // Called last, once the parameters and layers are in place.
        made->Prepare();
        return made;
    }();
    return *controller;
}

// A body without gravity whose model child carries the animator and its facade.
engine::GameObject* MakeBody(const char* name) {
    engine::GameObject* body = engine::GameObject::Create(name);
    body->AddComponent<engine::Rigidbody>()->useGravity = false;
    // The model must stay the first child: BuildLevel fetches it with GetChild(0) for both the
    // soldier template and the commander.
    engine::GameObject* model = engine::GameObject::Create("Model");
    model->transform()->SetParent(body->transform(), false);
    auto* animator = model->AddComponent<engine::Animator>();
    animator->controller = &CharacterAnimator();
    model->AddComponent<Humans::PlayerAnimatorController>()->playerAnimator = animator;
    return body;
}

// The level the squad tests build, with the whole squad already bought; one frame run so that the
// squad has been restored behind the commander.
Squad* BuildLevel() {
    // Camera rig, joystick, upgrades and pool are created before the squad and commander
    // components are added, so the frame at the end runs with all of them in place. The returned
    // squad is used only until the next ClearWorld.
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    rig->SetTag("CameraParent");
    rig->transform()->SetEulerAngles({30.0f, 0.0f, 0.0f});

    auto* stick = engine::GameObject::Create("Joystick")->AddComponent<engine::OnScreenJoystick>();
    stick->gameObject()->AddComponent<JoystickValues>()->joystick = stick;

    engine::GameObject* upgrades = engine::GameObject::Create("Upgrades");
    // Each upgrade gets a single level whose first number is its value: the speed of 5 here, the
    // 200 soldiers below.
    upgrades->AddComponent<Upgrade::PlayerMoveSpeedUpgrade>()->Levels = {{kCommanderSpeed, 0.0f, 0.0f}};
    upgrades->AddComponent<Upgrade::PlayerSoldierBuyUpgrade>()->Levels = {
        {static_cast<float>(kSoldiers), 0.0f, 0.0f}};

    engine::GameObject* soldierTemplate = MakeBody("Soldier");
    // The template goes inactive before its scripts are added, since it serves only as the pool's
    // pattern. It is still inactive when its animator facade is looked up, which is why that
    // search passes true and the commander's does not.
    soldierTemplate->SetActive(false);
    soldierTemplate->AddComponent<Humans::GroupMember>();
    auto* soldier = soldierTemplate->AddComponent<Soldier>();
    soldier->_modelTransform = soldierTemplate->transform()->GetChild(0);
    soldier->playerAnimatorController =
        soldierTemplate->GetComponentInChildren<Humans::PlayerAnimatorController>(true);
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<Managers::ObjectPooling>();
    // The entry is filed under the squad's own key constant and sized for the whole squad, so
    // restoring 200 soldiers fits the pool without a refill.
    pool->poolLists.push_back({Squad::kSoldierPoolKey, soldierTemplate, kSoldiers, {}});
    pool->StartCount = kPoolRefill;

    // The following points hang on a separate object rather than under the commander, so they are
    // not carried along by his transform.
    engine::GameObject* followers = engine::GameObject::Create("Followers");
    engine::GameObject* body = MakeBody("Commander");
    auto* squad = body->AddComponent<Squad>();
    squad->mainFollowingPoints = followers->transform();
    auto* commander = body->AddComponent<Commander>();
    commander->_modelTransform = body->transform()->GetChild(0);
    commander->playerAnimatorController = body->GetComponentInChildren<Humans::PlayerAnimatorController>();
    engine::PlayerLoop::AdvanceAndRunFrame(kFrameSeconds);
    return squad;
}

// Runs before the first level and after every iteration. Tweens are killed while their targets
// still exist, and only then are the scenes and the loop reset.
void ClearWorld() {
    engine::Input::SetScriptedAxes(std::nullopt);
    engine::Tweens::KillAll();
    engine::SceneManager::ResetAll();
    engine::PlayerLoop::ResetState();
}

void RunMinuteInACircle() {
    for (int frame = 0; frame < kFramesPerMinute; ++frame) {
        // The frame number becomes an angle: frame 180 is 3 seconds, a quarter of the 12-second
        // lap, and gives axes (0, 1). The axes always have length 1, so the stick stays fully
        // pushed and only its direction turns.
        const double angle = 2.0 * std::numbers::pi * frame * kFrameSeconds / kLapSeconds;
        engine::Input::SetScriptedAxes(
            engine::Vector2{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
        // The axes are set before the frame that reads them.
        engine::PlayerLoop::AdvanceAndRunFrame(kFrameSeconds);
    }
}

// Why the run does not measure a following squad, or empty when it does.
std::optional<std::string> FollowingProblem(const Squad& squad) {
    // The size is checked first, which also guarantees that front() below has an element.
    if (squad.groupMembers.size() != static_cast<size_t>(kSoldiers)) {
        return "squad has " + std::to_string(squad.groupMembers.size()) + " soldiers";
    }
    const float gap = engine::Vector3::Distance(squad.groupMembers.front()->transform()->position(),
                                                squad.transform()->position());
    // Only the first soldier is measured, after the last frame. A gap of exactly 10 still passes.
    if (gap > kMaxLeadGap) {
        return "first soldier is " + std::to_string(gap) + " units behind the commander";
    }
    return std::nullopt;
}

void BM_SquadMinuteInACircle(benchmark::State& state) {
    RegisterSquadTypes();
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "looplegion-squad-bench";
    std::filesystem::create_directories(data);
    // Player preferences are redirected to a temporary folder and reloaded from there, so the run
    // neither reads nor changes the real ones. This has to happen before any level is built.
    engine::DataFolder::SetOverride(data);
    engine::PlayerPrefs::Reload();
    ClearWorld();
    // Only the simulated minute is timed. Building the level, checking the squad and clearing the
    // world all run with the clock stopped.
    for (auto _ : state) {
        state.PauseTiming();
        Squad* squad = BuildLevel();
        state.ResumeTiming();
        RunMinuteInACircle();
        state.PauseTiming();
        // A failed check does not leave the loop here, so the world is still cleared and the clock
        // resumed. The check must come before ClearWorld because it reads the squad's objects.
        if (const auto problem = FollowingProblem(*squad)) {
            state.SkipWithError(problem->c_str());
        }
        ClearWorld();
        state.ResumeTiming();
    }
    // Seconds per simulated frame.
    state.counters["frame"] = benchmark::Counter(
        kFramesPerMinute, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The override is lifted and the preferences are reloaded from the normal folder before the
    // temporary one is deleted.
    engine::DataFolder::ClearOverride();
    engine::PlayerPrefs::Reload();
    std::filesystem::remove_all(data);
}

// Each iteration is 3600 frames, so three are enough. The target of 2 ms per frame corresponds to
// 7200 ms in the time column.
BENCHMARK(BM_SquadMinuteInACircle)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
