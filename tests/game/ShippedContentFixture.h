#pragma once

#include "tests/game/GameFixture.h"

namespace game_tests {

// The shipped content as the game starts it: every module's types, the source tree as content
// root and the project's layer names and collision matrix.
class ShippedContentFixture : public GameFixture {
protected:
    void SetUp() override;

    // The game scene itself, run for two frames.
    void LoadGameScene();
};

} // namespace game_tests
