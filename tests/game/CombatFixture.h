#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/ObjectPooling.h"

#include "tests/game/GameFixture.h"

namespace game_tests {

// A clean world with the combat types registered and a helper to build a level pool.
class CombatFixture : public GameFixture {
protected:
    void SetUp() override;

    // A pool whose Start has run, holding `count` copies of each template under its key.
    static Assets::Game::Scripts::Managers::ObjectPooling*
    MakePool(std::initializer_list<std::pair<std::string, engine::GameObject*>> kinds, int count, int refill);
    // The animator the character tests give their soldiers: the facade's parameters and an idle
    // state, prepared.
    static std::unique_ptr<engine::AnimatorController> MakeCharacterAnimator();
};

} // namespace game_tests
