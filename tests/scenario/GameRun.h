#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace scenario_tests {

struct RunResult {
    int exitCode = -1;
    std::string output;
    nlohmann::json dump;
    std::string dumpText; // the file as written
};

// The real game, headless with a fixed seed, in a data folder of its own that the runs of one
// test share.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stored preferences the game finds when it starts.
    void StorePreferences(const nlohmann::json& preferences) const;
    // `arguments` are added to the command line; the dump is read back when the run wrote one.
    RunResult Play(const std::string& arguments) const;
    // A script from the scenario folder, with further arguments if given.
    RunResult PlayScript(const std::string& script, const std::string& arguments = "") const;

    std::filesystem::path folder_;
    int seed_ = 7;
};

} // namespace scenario_tests
