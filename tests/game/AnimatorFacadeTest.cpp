/*
 * Drives the character animation facade against a real Animator and checks the parameters and
 * states it leaves there. The fixture builds one clip and one controller in memory, and every
 * character made in a test shares them. Calls on the facade change animator parameters at once,
 * while the delayed die reset and the clip's events need frames to pass, so tests alternate calls
 * with Run. Most begin with a single frame, which lets the facade start and sets the frame time it
 * reads.
 */
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/PlayerLoop.h"

#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"

#include "tests/game/CombatFixture.h"

namespace {

using Assets::Game::Scripts::Humans::PlayerAnimatorController;

// A character model whose animator has the facade's default parameters and two layers, each
// starting in "Attack" with an "Idle" state to jump to; the base layer's attack is a looping 30 fps,
// one-second clip with its firing frame at 10.
class AnimatorFacadeTest : public game_tests::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        attackClip = std::make_unique<engine::AnimationClip>();
        attackClip->length = 1.0f;
        attackClip->loop = true;
        engine::AnimationEvent fire;
        fire.frame = 10;
        fire.function = "FireAnimTrigger";
        attackClip->events.push_back(fire);
        // The clip is prepared once its events are complete. A failed assertion in SetUp also
        // keeps the test body from running on a half-built controller.
        ASSERT_TRUE(attackClip->Prepare());

        controller = std::make_unique<engine::AnimatorController>();
        using Type = engine::AnimatorParameterType;
        // The facade reaches these by name, so the names and types here must match what it sets.
        controller->parameters = {{"Run", Type::Bool},        {"FiringTrigger", Type::Trigger},
                                  {"Idle", Type::Trigger},    {"MoveSpeed", Type::Float},
                                  {"Die", Type::Int},         {"FireSpeed", Type::Float},
                                  {"Victory", Type::Trigger}, {"IsInFight", Type::Bool},
                                  {"Firing", Type::Bool},     {"AnimationOffset", Type::Float}};
        // Only the base layer carries the clip, so each loop fires once.
        for (const char* layerName : {"Base", "Upper"}) {
            engine::AnimatorLayer layer;
            layer.name = layerName;
            engine::AnimatorState attack;
            attack.name = "Attack";
            // The layer is added at the end of the pass, so the list is empty only for "Base".
            if (controller->layers.empty()) {
                attack.clip = attackClip.get();
            }
            engine::AnimatorState idle;
            idle.name = "Idle";
            // States and layers are copied in, so later changes to these locals would not reach
            // the controller. "Attack" stands first and is the state the layer starts in.
            layer.states = {attack, idle};
            controller->layers.push_back(layer);
        }
        ASSERT_TRUE(controller->Prepare());
    }

    // The clip and controller are lent as raw pointers owned by the fixture, so a character must
    // not be run after they are gone. The links are set before the first frame, when the facade
    // starts.
    PlayerAnimatorController* MakeCharacter() {
        engine::GameObject* model = engine::GameObject::Create("Model");
        auto* animator = model->AddComponent<engine::Animator>();
        animator->controller = controller.get();
        auto* facade = model->AddComponent<PlayerAnimatorController>();
        facade->playerAnimator = animator;
        facade->attackAnimation = attackClip.get();
        return facade;
    }

    static engine::Animator& AnimatorOf(PlayerAnimatorController& facade) { return *facade.playerAnimator; }

    // Simulated time moves on by frames times seconds, so Run(60, 1.0 / 60.0) covers one second.
    static void Run(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) {
            engine::PlayerLoop::AdvanceAndRunFrame(seconds);
        }
    }

    // Declared before the controller, whose base layer points to it, so it is destroyed after the
    // controller.
    std::unique_ptr<engine::AnimationClip> attackClip;
    std::unique_ptr<engine::AnimatorController> controller;
};

TEST_F(AnimatorFacadeTest, FireSpeedNormalisesTheClipToThirtyFramesAndStaysWithinOneToFive) {
    struct Case {
        float clipFrameRate;
        float value;
        float factor;
    };
    // The factor is the clip rate over 30, divided by the value, then held between 1 and 5. 60 fps
    // at 0.5 gives 2 / 0.5 = 4; 30 fps at 2 gives 0.5, raised to 1; 300 fps at 1 gives 10, cut to
    // 5. A zero value ends at the upper limit and a negative one at the lower.
    const Case cases[] = {
        {60.0f, 1.0f, 2.0f}, {30.0f, 2.0f, 1.0f},  {30.0f, 1.0f, 1.0f}, {90.0f, 1.0f, 3.0f},
        {60.0f, 0.5f, 4.0f}, {300.0f, 1.0f, 5.0f}, {30.0f, 0.0f, 5.0f}, {30.0f, -1.0f, 1.0f},
    };
    PlayerAnimatorController* facade = MakeCharacter();
    for (const Case& c : cases) {
        // The facade points to this same clip, so the next SetFireSpeed sees the new rate.
        attackClip->frameRate = c.clipFrameRate;
        facade->SetFireSpeed(c.value);
        EXPECT_FLOAT_EQ(AnimatorOf(*facade).GetFloat("FireSpeed"), c.factor)
            << c.clipFrameRate << " fps, value " << c.value;
    }
}

TEST_F(AnimatorFacadeTest, DiePulseEndsAfterFifteenOfTheCurrentFrameTimes) {
    for (const double frame : {1.0 / 60.0, 1.0 / 30.0}) {
        PlayerAnimatorController* facade = MakeCharacter();
        // Makes the current frame time the one under test before the pulse reads it. The reset is
        // then due after 0.25 seconds at 60 fps and 0.5 seconds at 30 fps.
        Run(1, frame);
        // Raises the idle trigger first, so the check below proves that the die pulse clears it.
        facade->SetIdleTrigger(false);
        facade->SetDieTrigger();
        EXPECT_FALSE(AnimatorOf(*facade).GetBool("Idle")) << frame;
        const int die = AnimatorOf(*facade).GetInteger("Die");
        EXPECT_GE(die, 1) << frame;
        EXPECT_LE(die, 3) << frame;
        // Checked after 14 and after 16 frames, not at exactly 15, where rounding in the summed
        // time could tip the result either way.
        Run(14, frame);
        EXPECT_EQ(AnimatorOf(*facade).GetInteger("Die"), die) << frame;
        Run(2, frame);
        EXPECT_EQ(AnimatorOf(*facade).GetInteger("Die"), 0) << frame;
    }
}

TEST_F(AnimatorFacadeTest, EveryDiePulsePicksAnAnimationAndSchedulesItsOwnReset) {
    PlayerAnimatorController* facade = MakeCharacter();
    Run(1, 1.0 / 60.0);
    std::set<int> picked;
    // If the three values are equally likely, sixty picks miss one of them less than once in ten
    // billion runs.
    for (int i = 0; i < 60; ++i) {
        facade->SetDieTrigger();
        picked.insert(AnimatorOf(*facade).GetInteger("Die"));
    }
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3}));

    // Removes the first character together with its sixty pending resets, so the timing below
    // starts clean.
    engine::SceneManager::ResetAll();
    facade = MakeCharacter();
    Run(1, 1.0 / 60.0);
    facade->SetDieTrigger();
    Run(10, 1.0 / 60.0);
    facade->SetDieTrigger();
    // Now 16 frames after the first pulse, whose reset was due at 15, but only 6 after the second,
    // whose reset is due at frame 25 and so is still pending.
    Run(6, 1.0 / 60.0);
    EXPECT_EQ(AnimatorOf(*facade).GetInteger("Die"), 0) << "the first reset ends the second pulse early";
    EXPECT_TRUE(facade->IsInvoking("ResetDieTrigger"));
    // Frame 26, just past the second reset.
    Run(10, 1.0 / 60.0);
    EXPECT_FALSE(facade->IsInvoking("ResetDieTrigger"));
}

TEST_F(AnimatorFacadeTest, IdleEitherTriggersOrJumpsBothLayersToTheOffset) {
    PlayerAnimatorController* facade = MakeCharacter();
    Run(1, 1.0 / 60.0);
    engine::Animator& animator = AnimatorOf(*facade);

    facade->SetIdleTrigger(false);
    EXPECT_TRUE(animator.GetBool("Idle"));
    // Raising the trigger does not change the state by itself; no frame has run and this
    // controller defines no transitions.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Attack"));

    // This path clears the trigger and plays "Idle" directly. No frame runs before the checks, so
    // the state's time is still exactly where the jump put it.
    facade->SetIdleTrigger(true);
    EXPECT_FALSE(animator.GetBool("Idle"));
    for (int layer : {0, 1}) {
        const engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(layer);
        EXPECT_TRUE(state.IsName("Idle")) << layer;
        EXPECT_NEAR(state.normalizedTime, facade->SettedAnimationOffset, 1e-4f) << layer;
        EXPECT_FALSE(animator.IsInTransition(layer)) << layer;
    }
}

TEST_F(AnimatorFacadeTest, OffsetIsOneOfThreeChosenOnceAtStart) {
    std::vector<PlayerAnimatorController*> characters;
    // Enough characters to see all three offsets: with equal chances, thirty picks miss one about
    // once in 64,000 runs.
    for (int i = 0; i < 30; ++i) {
        characters.push_back(MakeCharacter());
    }
    Run(1, 1.0 / 60.0);
    std::set<float> chosen;
    std::vector<float> first;
    for (PlayerAnimatorController* facade : characters) {
        chosen.insert(facade->SettedAnimationOffset);
        first.push_back(facade->SettedAnimationOffset);
        EXPECT_FLOAT_EQ(AnimatorOf(*facade).GetFloat("AnimationOffset"), facade->SettedAnimationOffset);
    }
    // Quarters are exact in binary floating point, so comparing the sets for equality works.
    EXPECT_EQ(chosen, (std::set<float>{0.25f, 0.5f, 0.75f}));
    // Half a second more must not cause a new choice.
    Run(30, 1.0 / 60.0);
    for (size_t i = 0; i < characters.size(); ++i) {
        EXPECT_EQ(characters[i]->SettedAnimationOffset, first[i]);
    }
}

TEST_F(AnimatorFacadeTest, RunningCancelsAPendingAttack) {
    PlayerAnimatorController* facade = MakeCharacter();
    Run(1, 1.0 / 60.0);
    facade->SetFiringTrigger();
    // A trigger reads as true while it waits to be consumed. No frame runs before SetRunBool, so
    // only that call can have cleared it.
    EXPECT_TRUE(AnimatorOf(*facade).GetBool("FiringTrigger"));
    facade->SetRunBool(true);
    EXPECT_FALSE(AnimatorOf(*facade).GetBool("FiringTrigger"));
    EXPECT_TRUE(AnimatorOf(*facade).GetBool("Run"));
}

TEST_F(AnimatorFacadeTest, TheAttackClipsFiringFrameRaisesTheFireNotificationOncePerLoop) {
    PlayerAnimatorController* facade = MakeCharacter();
    int shots = 0;
    auto connection = facade->OnFireEvent.AddListener([&shots] { ++shots; });
    // At 30 fps frame 10 comes a third of a second into each one-second loop. The counts are read
    // near 1 and 2 seconds, far from the firings at about 0.33, 1.33 and 2.33, so small rounding
    // errors cannot change them.
    Run(60, 1.0 / 60.0);
    EXPECT_EQ(shots, 1);
    Run(60, 1.0 / 60.0);
    EXPECT_EQ(shots, 2);
}

} // namespace
