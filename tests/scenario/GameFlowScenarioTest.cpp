#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string output;
    nlohmann::json dump;
};

// The real game, headless, in a data folder shared by the runs of one test.
class GameFlow : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("ll_scenario_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
    }
    void TearDown() override { fs::remove_all(folder_); }

    RunResult Play(const std::string& arguments) const {
        const fs::path dump = folder_ / "dump.json";
        fs::remove(dump);
        const std::string command = std::string(LL_LOOPLEGION_BINARY) + " --headless --seed 7 --data-dir " +
                                    (folder_ / "data").string() + " --dump " + dump.string() + " " +
                                    arguments + " 2>&1";
        RunResult run;
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while (pipe != nullptr && (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            run.output.append(buffer.data(), read);
        }
        const int status = pipe != nullptr ? pclose(pipe) : -1;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream stream(dump);
        if (stream) {
            run.dump = nlohmann::json::parse(stream, nullptr, false);
        }
        return run;
    }

    fs::path folder_;
};

TEST_F(GameFlow, TapToPlayThenAWinSavesTheNextLevelAndTheNextRunPlaysIt) {
    const RunResult first = Play(std::string("--script ") + LL_SCENARIO_DIR + "/PlayAndWin.json");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(first.dump.is_object()) << first.output;
    EXPECT_EQ(first.dump["game"]["Gameplaymanagernew"]["gameState"], "LevelComplete") << first.dump.dump(2);
    EXPECT_EQ(first.dump["game"]["GamePlayManager"]["gameState"], "Gameplay");
    EXPECT_EQ(first.dump["levels"]["savedLevel"], 2);
    EXPECT_EQ(first.dump["levels"]["activeLevelChild"], 0);
    EXPECT_EQ(first.dump["preferences"]["CurrentRealLevel"], 2);
    EXPECT_EQ(first.dump["preferences"]["IsTutorialLevelCompleted"], 1);

    const RunResult second = Play("--seconds 1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.dump["levels"]["activeLevelChild"], 1) << second.dump.dump(2);
    EXPECT_EQ(second.dump["game"]["GamePlayManager"]["gameState"], "MainMenu");
    EXPECT_EQ(second.dump["game"]["GamePlayManager"]["money"], 50);
}

} // namespace
