#pragma once

#include <string>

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
};

} // namespace game_tests
