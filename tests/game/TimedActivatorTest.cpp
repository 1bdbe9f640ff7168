/*
 * Checks that TimedActivator carries out its entries after their delays by stepping the player
 * loop in 0.1 s frames and looking just before and just after each due time. Entries are added
 * before the first frame, since one added later is expected to be ignored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SceneLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/TimedActivator.h"

#include "tests/game/GameFixture.h"

namespace {

using Action = TimedActivator::Action;

class TimedActivatorTest : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        testing_support::RegisterProbe();
        target = engine::GameObject::Create("target");
        target->SetActive(false);
        activator = engine::GameObject::Create("activator")->AddComponent<TimedActivator>();
    }

    // Runs 1/10 s frames until `seconds` of clock time have passed.
    static void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame count: 0.9 s gives 9 frames. The time is clock
        // time, before any time scale.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            engine::PlayerLoop::AdvanceAndRunFrame(0.1);
        }
    }

    engine::GameObject* target = nullptr;
    TimedActivator* activator = nullptr;
};

// Samples at 0.9, 1.1, 1.9 and 2.1 s. If the delays were added up, the second entry would come due
// at 3 s and the target would still be active at the end.
TEST_F(TimedActivatorTest, EntriesRunInParallelEachAfterItsOwnDelay) {
    activator->AddEntry({target, "", Action::Activate, 1.0f});
    activator->AddEntry({target, "", Action::Deactivate, 2.0f});
    RunFor(0.9);
    EXPECT_FALSE(target->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(target->activeSelf());
    RunFor(0.8);
    EXPECT_TRUE(target->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(TimedActivatorTest, DelaysAreGameTime) {
    // At half speed one game second takes two clock seconds: 1.9 s gives 0.95, still too early,
    // and 2.1 s gives 1.05.
    engine::Time::SetTimeScale(0.5f);
    activator->AddEntry({target, "", Action::Activate, 1.0f});
    RunFor(1.9);
    EXPECT_FALSE(target->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(target->activeSelf());
    // The scale is static state, so it is put back before leaving.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TimedActivatorTest, DestroyCallAndReload) {
    target->SetActive(true);
    auto* probe = target->AddComponent<testing_support::Probe>();
    engine::GameObject* doomed = engine::GameObject::Create("doomed");
    // This reference compares equal to null once its object is destroyed, which the raw pointer
    // could not show.
    const engine::Ref<engine::GameObject> doomedRef(doomed);
    activator->AddEntry({doomed, "", Action::Destroy, 0.5f});
    activator->AddEntry({target, "Bump", Action::Call, 0.5f});
    activator->AddEntry({nullptr, "", Action::ReloadLevel, 1.0f});
    std::vector<std::string> loads;
    // Records the requested path and builds nothing, so the reload can be observed without a
    // level.
    engine::SceneManager::SetBuilder([&](engine::Scene&, const std::string& path, std::string&) {
        loads.push_back(path);
        return true;
    });
    RunFor(0.7);
    EXPECT_EQ(doomedRef, nullptr);
    EXPECT_EQ(probe->counter, 1);
    EXPECT_TRUE(loads.empty());
    RunFor(0.4);
    EXPECT_EQ(loads, std::vector<std::string>{"Untitled"});
    // The recording builder refers to the local loads, so it must not stay in place after this
    // test.
    engine::SceneLoader::Install();
}

TEST_F(TimedActivatorTest, LateEntriesAndGoneTargetsAreSkipped) {
    activator->AddEntry({target, "", Action::Activate, 0.5f});
    engine::Object::Destroy(target);
    // This frame starts the activator, which makes the next entry a late one. The first entry is
    // still waiting, and its target is gone when it comes due.
    engine::PlayerLoop::AdvanceAndRunFrame(0.1);
    engine::GameObject* late = engine::GameObject::Create("late");
    late->SetActive(false);
    activator->AddEntry({late, "", Action::Activate, 0.1f});
    RunFor(1.0);
    EXPECT_FALSE(late->activeSelf());
}

} // namespace
