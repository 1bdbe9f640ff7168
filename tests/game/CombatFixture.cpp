/*
 * Supplies what combat tests build on: registration of the combat types on top of the base world,
 * a pool made from templates, and an animator controller with one layer and one state. SetUp must
 * run before MakePool, which steps a frame of that world.
 */
#include "tests/game/CombatFixture.h"

#include <gtest/gtest.h>

#include "Assets/Game/Scripts/CombatRegistration.h"

namespace game_tests {

using Assets::Game::Scripts::Managers::ObjectPooling;

void CombatFixture::SetUp() {
    GameFixture::SetUp();
    RegisterCombatTypes();
}

ObjectPooling*
CombatFixture::MakePool(std::initializer_list<std::pair<std::string, engine::GameObject*>> kinds, int count,
                        int refill) {
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<ObjectPooling>();
    for (const auto& [key, objectTemplate] : kinds) {
        pool->poolLists.push_back({key, objectTemplate, count, {}});
    }
    pool->StartCount = refill;
    // Start runs in this frame, so the poolLists entries, pushed with nothing stored yet, and
    // StartCount have to be in place before it.
    Frames(1);
    return pool;
}

std::unique_ptr<engine::AnimatorController> CombatFixture::MakeCharacterAnimator() {
    auto controller = std::make_unique<engine::AnimatorController>();
    using Type = engine::AnimatorParameterType;
    controller->parameters = {
        {"Run", Type::Bool},     {"MoveSpeed", Type::Float}, {"FiringTrigger", Type::Trigger},
        {"Idle", Type::Trigger}, {"Die", Type::Int},         {"AnimationOffset", Type::Float}};
    engine::AnimatorLayer layer;
    layer.name = "Base";
    engine::AnimatorState idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    controller->layers.push_back(layer);
    EXPECT_TRUE(controller->Prepare());
    return controller;
}

} // namespace game_tests
