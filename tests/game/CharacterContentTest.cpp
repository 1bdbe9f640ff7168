/*
 * Runs the shipped character prefabs, animations and combat content headless, so that an edit to
 * the data that breaks the code shows up here. The fixture registers the component types and loads
 * the project's physics settings before a prefab is read, then puts the process-wide layer names
 * and collision matrix back. Tests spawn a soldier, drive it through the PlayerAnimatorController
 * on its Model child, step frames and inspect animator states, fire events, health and pool sizes.
 * The last two follow a shot from the rifle through the pooled bullet to the target's health.
 */
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Fighting/BulletScript.h"
#include "Assets/Game/Scripts/Fighting/HitParticle.h"
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"
#include "Assets/Game/Scripts/GameRegistration.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"

#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Assets::Game::Scripts;
using Humans::PlayerAnimatorController;

constexpr const char* kController = "Assets/Game/Animations/Soldier.json";
constexpr const char* kAttackClip = "Assets/Game/Animations/Attack.json";
constexpr const char* kSoldier = "Assets/Game/Prefabs/Characters/SoldierPlayer.json";
constexpr const char* kDummy = "Assets/Game/Prefabs/Characters/TargetDummy.json";
constexpr const char* kBullet = "Assets/Game/Prefabs/Combat/Bullet.json";
constexpr const char* kBulletHit = "Assets/Game/Prefabs/Combat/BulletHit.json";

// Puts one error on each line for use in assertion messages; an empty list gives an empty text.
std::string Describe(const std::vector<engine::LoadError>& errors) {
    std::string text;
    for (const engine::LoadError& error : errors) {
        text += error.ToString() + "\n";
    }
    return text;
}

// The shipped character content, with the project's layer names, driven headless.
class CharacterContentTest : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Types have to be registered before content is loaded, because the prefabs name
        // components that the loader must be able to create.
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimTypes();
        engine::RegisterRenderTypes();
        RegisterGameTypes();
        engine::AssetDatabase::SetContentRoot(LL_CONTENT_ROOT);
        // The old matrix and names are saved before LoadSettings replaces them. If loading fails,
        // the assertion ends SetUp, but TearDown still runs and has valid values to restore.
        previousMatrix = engine::Physics::layerCollisionMatrix();
        for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
            previousNames[static_cast<std::size_t>(layer)] = engine::Layers::LayerToName(layer);
        }
        std::string error;
        ASSERT_TRUE(engine::Physics::LoadSettings(
            std::filesystem::path(LL_CONTENT_ROOT) / "ProjectSettings/Physics.json", error))
            << error;
    }

    void TearDown() override {
        // The base fixture cleans up first, so its objects go while the project's layers are still
        // in force; only then are the global settings put back for later tests.
        GameFixture::TearDown();
        for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
            engine::Layers::SetName(layer, previousNames[static_cast<std::size_t>(layer)]);
        }
        engine::Physics::SetLayerCollisionMatrix(previousMatrix);
    }

    // Returns a fresh instance at the given position with no rotation, leaving the loaded prefab
    // as it was. A failed load is reported with EXPECT, since ASSERT cannot be used in a function
    // that returns a value, so callers have to check for null themselves.
    static engine::GameObject* Spawn(const char* prefab, const engine::Vector3& position = {}) {
        std::vector<engine::LoadError> errors;
        engine::GameObject* source = engine::AssetDatabase::LoadPrefab(prefab, errors);
        EXPECT_NE(source, nullptr) << Describe(errors);
        if (source == nullptr) {
            return nullptr;
        }
        return engine::Instantiate(*source, position, engine::Quaternion::identity());
    }

    // The path is relative to the root and may pass through several levels, as in
    // Model/Rig/Torso/Rifle. A path that is not found gives null, but the root itself must not be
    // null.
    static engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
        engine::Transform* found = root->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }

    // The animator facade sits on the Model child, not on the prefab's root. Null means that
    // either the child or the component is absent.
    static PlayerAnimatorController* Facade(engine::GameObject* soldier) {
        engine::GameObject* model = Child(soldier, "Model");
        return model != nullptr ? model->GetComponent<PlayerAnimatorController>() : nullptr;
    }

    engine::LayerCollisionMatrix previousMatrix;
    std::array<std::string, engine::Layers::kCount> previousNames;
};

TEST_F(CharacterContentTest, EveryAssetAndPrefabLoadsWithoutErrors) {
    const char* assets[] = {
        "Assets/Game/Materials/TeamPlayer.json",
        "Assets/Game/Materials/TeamOpponent1.json",
        "Assets/Game/Materials/TeamOpponent2.json",
        "Assets/Game/Materials/TeamOpponent3.json",
        "Assets/Game/Materials/TeamNone.json",
        "Assets/Game/Materials/TeamLocked.json",
        "Assets/Game/Materials/Skin.json",
        "Assets/Game/Materials/DarkGear.json",
        "Assets/Game/Materials/GunMetal.json",
        "Assets/Game/Materials/BulletGlow.json",
        "Assets/Game/Materials/TargetWhite.json",
        "Assets/Game/Materials/Wood.json",
        "Assets/Game/Animations/Idle.json",
        "Assets/Game/Animations/Run.json",
        kAttackClip,
        "Assets/Game/Animations/Death1.json",
        "Assets/Game/Animations/Death2.json",
        "Assets/Game/Animations/Death3.json",
        "Assets/Game/Animations/Victory.json",
    };
    for (const char* path : assets) {
        // A new list for each path ties a message to the asset that caused it. A non-null result
        // is not enough, since the list must be empty as well.
        std::vector<engine::LoadError> errors;
        EXPECT_NE(engine::AssetDatabase::LoadAsset(path, errors), nullptr) << path;
        EXPECT_TRUE(errors.empty()) << Describe(errors);
    }
    std::vector<engine::LoadError> controllerErrors;
    EXPECT_NE(engine::AnimatorController::Load(kController, controllerErrors), nullptr)
        << Describe(controllerErrors);

    const char* prefabs[] = {"Assets/Game/Prefabs/Characters/SoldierModel.json",
                             kSoldier,
                             "Assets/Game/Prefabs/Characters/SoldierOpponent1.json",
                             "Assets/Game/Prefabs/Characters/SoldierOpponent2.json",
                             "Assets/Game/Prefabs/Characters/SoldierOpponent3.json",
                             kDummy,
                             kBullet,
                             kBulletHit};
    for (const char* path : prefabs) {
        std::vector<engine::LoadError> errors;
        EXPECT_NE(engine::AssetDatabase::LoadPrefab(path, errors), nullptr) << path;
        EXPECT_TRUE(errors.empty()) << Describe(errors);
    }
}

TEST_F(CharacterContentTest, TheShowcaseSceneRunsWithoutWarnings) {
    // Capturing starts before the scene loads, so warnings from loading count as well as those
    // from the 120 frames that follow.
    testing_support::LogCapture log;
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Assets/Demo/Characters.json", error)) << error;
    Frames(120);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    }
}

TEST_F(CharacterContentTest, EveryCurveAnimatesAPartOfTheModel) {
    std::vector<engine::LoadError> errors;
    engine::AnimatorController* controller = engine::AnimatorController::Load(kController, errors);
    ASSERT_NE(controller, nullptr) << Describe(errors);
    engine::GameObject* soldier = Spawn(kSoldier);
    ASSERT_NE(soldier, nullptr);
    engine::GameObject* model = Child(soldier, "Model");
    ASSERT_NE(model, nullptr);
    for (const engine::AnimatorLayer& layer : controller->layers) {
        for (const engine::AnimatorState& state : layer.states) {
            // A state may have no clip, and then there are no curves to check.
            if (!state.clip) {
                continue;
            }
            for (const engine::TransformCurve& curve : state.clip->curves) {
                // Curve paths are resolved from the Model object, and an empty path means that
                // object itself. Renaming or moving a body part in the prefab without changing the
                // clips makes this fail.
                EXPECT_TRUE(curve.path.empty() || model->transform()->Find(curve.path) != nullptr)
                    << layer.name << "." << state.name << ": " << curve.path;
            }
        }
    }
}

TEST_F(CharacterContentTest, AttackRaisesTheRifleAndFiresAtItsFiringFrame) {
    engine::GameObject* soldier = Spawn(kSoldier);
    ASSERT_NE(soldier, nullptr);
    PlayerAnimatorController* facade = Facade(soldier);
    ASSERT_NE(facade, nullptr);
    ASSERT_TRUE(facade->attackAnimation);
    const engine::AnimationClip& clip = *facade->attackAnimation;
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.events[0].function, "FireAnimTrigger");
    // The event is stored as a frame number, so dividing by the clip's rate gives seconds: frame 6
    // at 30 frames per second, for example, would be 0.2 s.
    const double firingTime = clip.events[0].frame / clip.frameRate;

    engine::Transform* rifle = soldier->transform()->Find("Model/Rig/Torso/Rifle");
    ASSERT_NE(rifle, nullptr);
    const float restHeight = rifle->localPosition().y;
    std::vector<double> fired;
    float heightAtFire = restHeight;
    // The height is sampled inside the listener because the rifle keeps moving; by the time Frames
    // returns it may be on its way down again.
    facade->OnFireEvent.AddListener([&] {
        fired.push_back(engine::Time::time());
        heightAtFire = rifle->localPosition().y;
    });
    Frames(2);
    facade->SetFiringTrigger();
    const double start = engine::Time::time();
    Frames(24);
    ASSERT_EQ(fired.size(), 1u) << "one shot per attack";
    // Time advances in steps of 1/60 s, so the shot may be off by up to two and a half steps,
    // about 0.042 s.
    EXPECT_NEAR(fired[0] - start, firingTime, 2.5 / 60.0);
    EXPECT_GT(heightAtFire, restHeight + 0.15f) << "the rifle is raised when it fires";

    // Held fire repeats at the clip's own pace, as the characters set the trigger every step.
    fired.clear();
    const double clipsInRun = 3.0;
    // A clip of 0.5 s, for example, would give 3 × 0.5 × 60 = 90 frames. Setting the trigger in
    // each of them must not restart the clip, or its firing frame might never be reached.
    for (int frame = 0; frame < static_cast<int>(clipsInRun * clip.length * 60.0); ++frame) {
        facade->SetFiringTrigger();
        Frames(1);
    }
    // Two to four shots pass, because the run can begin or end partway through a clip.
    EXPECT_NEAR(static_cast<double>(fired.size()), clipsInRun, 1.0);
}

// Layer 0 holds the whole-body state and layer 1 the upper one. Running and victory leave the
// upper layer in Idle, while dying must move both, and the three death states are equally
// acceptable.
TEST_F(CharacterContentTest, FacadeOperationsReachTheirStates) {
    struct Case {
        const char* what;
        std::function<void(PlayerAnimatorController&)> act;
        std::vector<const char*> baseStates; // any of these on layer 0
        const char* upperState;
    };
    const Case cases[] = {
        {"run", [](PlayerAnimatorController& f) { f.SetRunBool(true); }, {"Run"}, "Idle"},
        {"die",
         [](PlayerAnimatorController& f) { f.SetDieTrigger(); },
         {"Death1", "Death2", "Death3"},
         "Dead"},
        {"victory", [](PlayerAnimatorController& f) { f.SetVictoryAnimTrigger(); }, {"Victory"}, "Idle"},
        {"run then idle",
         [](PlayerAnimatorController& f) {
             f.SetRunBool(true);
             // Lets the run take hold before it is cancelled. Without these frames the bool would
             // be set and cleared before the animator saw it, and the case would not test the way
             // back to Idle.
             Frames(10);
             f.SetRunBool(false);
             f.SetIdleTrigger(false);
         },
         {"Idle"},
         "Idle"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        engine::GameObject* soldier = Spawn(kSoldier);
        ASSERT_NE(soldier, nullptr);
        PlayerAnimatorController* facade = Facade(soldier);
        ASSERT_NE(facade, nullptr);
        Frames(2);
        c.act(*facade);
        // Half a second, so that transitions are over before the states are read.
        Frames(30);
        engine::Animator& animator = *facade->playerAnimator;
        const engine::AnimatorStateInfo base = animator.GetCurrentAnimatorStateInfo(0);
        bool matched = false;
        for (const char* state : c.baseStates) {
            matched = matched || base.IsName(state);
        }
        EXPECT_TRUE(matched) << c.what << ": layer 0 is in " << base.name;
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName(c.upperState)) << c.what;
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << c.what;
        // Removes the soldier at once, so the next case starts without a leftover from this one.
        soldier->DestroyImmediate();
    }
}

TEST_F(CharacterContentTest, PooledBulletHitsTheDummyAndBothGoHome) {
    using Managers::ObjectPooling;
    std::vector<engine::LoadError> errors;
    engine::GameObject* bulletTemplate = engine::AssetDatabase::LoadPrefab(kBullet, errors);
    engine::GameObject* hitTemplate = engine::AssetDatabase::LoadPrefab(kBulletHit, errors);
    ASSERT_TRUE(bulletTemplate != nullptr && hitTemplate != nullptr) << Describe(errors);
    // The layer name resolves because SetUp has loaded the project's settings; the prefab has to
    // be on that layer.
    EXPECT_EQ(bulletTemplate->layer(), engine::Layers::NameToLayer("Bullet"));
    auto* trigger = bulletTemplate->GetComponent<engine::Collider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger);

    auto* pool = engine::GameObject::Create("Pool")->AddComponent<ObjectPooling>();
    // The last field is the list of idle objects. It starts empty, and the pool fills it during
    // the frame stepped below, before the shot is fired.
    pool->poolLists.push_back({Fighting::BulletScript::kPoolKey, bulletTemplate, 5, {}});
    pool->poolLists.push_back({Fighting::HitParticle::kPoolKey, hitTemplate, 5, {}});
    pool->StartCount = 5;
    engine::GameObject* soldier = Spawn(kSoldier);
    engine::GameObject* dummy = Spawn(kDummy, {0, 0, 6});
    ASSERT_TRUE(soldier != nullptr && dummy != nullptr);
    Frames(1);

    auto* weapon = Child(soldier, "Model/Rig/Torso/Rifle")->GetComponent<Fighting::WeaponRifle>();
    ASSERT_NE(weapon, nullptr);
    ASSERT_TRUE(weapon->spawnPoint);
    auto* health = dummy->GetComponent<Capturable::Health>();
    ASSERT_NE(health, nullptr);
    // Calls the weapon directly, without the attack animation, so the pool counts can be read
    // right after the shot.
    weapon->FireBullet(GunType::Rifle, weapon->spawnPoint, dummy->transform(), HumanType::Player,
                       engine::LayerMask::Of(engine::Layers::NameToLayer("Enemy")));
    // No frame has passed since the shot, yet one object has left each pool, so the hit effect is
    // taken when the rifle fires and not at the impact.
    EXPECT_EQ(pool->poolLists[0].poolList.size(), 4u);
    EXPECT_EQ(pool->poolLists[1].poolList.size(), 4u);

    // Half a second is enough for the bullet to cover the six units to the dummy, take gunPower
    // off its health once and return to the pool.
    Frames(30);
    EXPECT_FLOAT_EQ(health->currentHealth, health->maxHealth - weapon->gunPower);
    EXPECT_EQ(pool->poolLists[0].poolList.size(), 5u) << "the bullet is home after its hit";
    // The hit effect gets another second, since it goes back only after its burst has ended.
    Frames(60);
    EXPECT_EQ(pool->poolLists[1].poolList.size(), 5u) << "the hit burst sends itself home when it stops";
}

// Every character's body, shot by the soldier's rifle at its firing frame from close by and from
// across a fight, in the open (no trigger volume on the way to count as a hit).
TEST_F(CharacterContentTest, ARifleShotHitsEveryCharacterBodyNearAndFar) {
    using Managers::ObjectPooling;
    std::vector<engine::LoadError> errors;
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<ObjectPooling>();
    pool->poolLists.push_back(
        {Fighting::BulletScript::kPoolKey, engine::AssetDatabase::LoadPrefab(kBullet, errors), 5, {}});
    pool->poolLists.push_back(
        {Fighting::HitParticle::kPoolKey, engine::AssetDatabase::LoadPrefab(kBulletHit, errors), 5, {}});
    pool->StartCount = 5;
    ASSERT_TRUE(errors.empty()) << Describe(errors);
    engine::GameObject* soldier = Spawn(kSoldier);
    ASSERT_NE(soldier, nullptr);
    auto* weapon = Child(soldier, "Model/Rig/Torso/Rifle")->GetComponent<Fighting::WeaponRifle>();
    ASSERT_NE(weapon, nullptr);
    const int enemyLayer = engine::Layers::NameToLayer("Enemy");

    const char* bodies[] = {"RecruitSoldier",
                            "Commander",
                            "EnemyPatrolCommanderOpponent1",
                            "EnemyPatrolRecruitOpponent1",
                            "EnemyBaseDefender",
                            "PlayerBaseDefender"};
    for (const char* name : bodies) {
        const std::string path = std::string("Assets/Game/Prefabs/Characters/") + name + ".json";
        engine::GameObject* source = engine::AssetDatabase::LoadPrefab(path, errors);
        ASSERT_NE(source, nullptr) << Describe(errors);
        // Only the capsule's measurements are taken from the prefab, which is not instantiated.
        // The target is a plain object with that shape, so no character script can move it or
        // alter its health.
        const auto* shape = source->GetComponent<engine::CapsuleCollider>();
        ASSERT_NE(shape, nullptr) << name;
        // Six bodies at three distances make eighteen shots. The shortest checks that a bullet
        // starting at the raised muzzle does not begin beyond the body.
        for (const float distance : {1.2f, 3.0f, 6.0f}) {
            // Agents stand a little above the ground, on the level's walkable box.
            engine::GameObject* target = engine::GameObject::Create("Target");
            target->SetLayer(enemyLayer);
            target->transform()->SetPosition({0.0f, 0.1f, distance});
            auto* body = target->AddComponent<engine::CapsuleCollider>();
            body->center = shape->center;
            body->radius = shape->radius;
            body->height = shape->height;
            auto* health = target->AddComponent<Capturable::Health>();
            // Both values are set to 100, so the result must be exactly one gunPower lower: a miss
            // or a double hit fails.
            health->currentHealth = health->maxHealth = 100.0f;
            // Pushes the new position and capsule into the physics world now, so queries do not
            // see the target where it was created.
            engine::Physics::SyncTransforms();

            // Firing from the event means the muzzle is where the attack pose puts it, not at its
            // resting height.
            engine::Connection id = Facade(soldier)->OnFireEvent.AddListener([&] {
                weapon->FireBullet(GunType::Rifle, weapon->spawnPoint, target->transform(), HumanType::Player,
                                   engine::LayerMask::Of(enemyLayer));
            });
            Facade(soldier)->SetFiringTrigger();
            Frames(40);
            // The listener captures this pass's target by reference, so it has to go before the
            // target is destroyed; otherwise the next attack would also run the old callback.
            Facade(soldier)->OnFireEvent.RemoveListener(id);
            EXPECT_FLOAT_EQ(health->currentHealth, 100.0f - weapon->gunPower) << name << " at " << distance;
            // All targets stand on the same line, so one left at 1.2 would stop the shots meant
            // for 3 and 6.
            target->DestroyImmediate();
        }
    }
}

} // namespace
