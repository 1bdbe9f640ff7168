/*
 * Builds animation assets in memory and a small character to play them on, so that tests need no
 * content files. The usual path is SlideClip, then State, then Controller, then MakeHero, after
 * which a test advances the animator and looks at the arm or at event receivers. The helpers hand
 * out raw pointers: clips and controllers belong to the fixture, and the character's objects
 * belong to the engine.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace anim_tests {

// A character made of parts like the game's: Hero > Body > ArmL, animated by a controller and
// clips the test builds. Keeps the assets alive for the test.
class AnimFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterAnimTypes();
    }

    // A clip moving ArmL's local x linearly from `from` to `to` over `length` seconds.
    engine::AnimationClip* SlideClip(float from, float to, float length, bool loop) {
        auto clip = std::make_unique<engine::AnimationClip>();
        clip->length = length;
        clip->loop = loop;
        engine::TransformCurve curve;
        // Has to match the object names in MakeHero, counted from the object that holds the
        // Animator; the root's own name is not part of the path.
        curve.path = "Body/ArmL";
        // With from 0, to 3 and length 1, x is 1.5 at half a second. The y and z values stay 0.
        curve.keys = {{0.0f, {from, 0.0f, 0.0f}}, {length, {to, 0.0f, 0.0f}}};
        clip->curves.push_back(curve);
        // The vector owns the clip through a pointer, so the address handed out stays valid when
        // later clips make the vector grow.
        clips_.push_back(std::move(clip));
        return clips_.back().get();
    }

    // The clip is borrowed and must outlive the state, which holds for clips from SlideClip.
    static engine::AnimatorState State(std::string name, engine::AnimationClip* clip) {
        engine::AnimatorState state;
        state.name = std::move(name);
        state.clip = clip;
        return state;
    }

    // Sets the two ends and the blend time. Conditions are left as the type's defaults, for the
    // caller to fill in.
    static engine::AnimatorTransition Transition(std::string from, std::string to, float duration) {
        engine::AnimatorTransition transition;
        transition.from = std::move(from);
        transition.to = std::move(to);
        transition.duration = duration;
        return transition;
    }

    // A one-layer controller over the given states and transitions, prepared.
    engine::AnimatorController* Controller(std::vector<engine::AnimatorParameter> parameters,
                                           std::vector<engine::AnimatorState> states,
                                           std::vector<engine::AnimatorTransition> transitions) {
        auto controller = std::make_unique<engine::AnimatorController>();
        controller->parameters = std::move(parameters);
        engine::AnimatorLayer layer;
        layer.name = "Base";
        layer.states = std::move(states);
        layer.transitions = std::move(transitions);
        controller->layers.push_back(std::move(layer));
        // Runs after the layer is in place, since Prepare works on the finished states and
        // transitions. Changes a test makes to a clip belong before this call, as in
        // AttackController.
        EXPECT_TRUE(controller->Prepare());
        controllers_.push_back(std::move(controller));
        return controllers_.back().get();
    }

    // Borrowed pointers to the parts tests touch; they are not valid after the root is destroyed.
    struct Hero {
        engine::GameObject* root = nullptr;
        engine::Transform* arm = nullptr;
        engine::Animator* animator = nullptr;
    };

    // May be called several times in one test; each call creates a separate character. Names and
    // nesting here are what the curve path Body/ArmL relies on.
    static Hero MakeHero(engine::AnimatorController* controller) {
        Hero hero;
        hero.root = engine::GameObject::Create("Hero");
        engine::GameObject* body = engine::GameObject::Create("Body");
        engine::GameObject* arm = engine::GameObject::Create("ArmL");
        body->transform()->SetParent(hero.root->transform(), false);
        arm->transform()->SetParent(body->transform(), false);
        hero.arm = arm->transform();
        hero.animator = hero.root->AddComponent<engine::Animator>();
        hero.animator->controller = controller;
        return hero;
    }

    // Default values stay as the type sets them.
    static engine::AnimatorParameter Parameter(std::string name, engine::AnimatorParameterType type) {
        engine::AnimatorParameter parameter;
        parameter.name = std::move(name);
        parameter.type = type;
        return parameter;
    }

    // Declared before controllers_, so it is destroyed after them and no controller is left
    // pointing at a deleted clip. gtest runs TearDown before it destroys the fixture, so the
    // assets also outlast the engine's teardown.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
    std::vector<std::unique_ptr<engine::AnimatorController>> controllers_;
};

} // namespace anim_tests
