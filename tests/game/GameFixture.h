#pragma once

#include <filesystem>

#include "tests/support/EngineFixture.h"

namespace game_tests {

// A clean world plus a data folder of its own, so saves and preferences start empty.
class GameFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path dataFolder;
};

} // namespace game_tests
