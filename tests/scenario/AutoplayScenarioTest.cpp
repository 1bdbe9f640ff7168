#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/scenario/GameRun.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using scenario_tests::RunResult;

// Simulated seconds a level may take the bot: four minutes for the first, a minute more for each
// level after it (measured with seed 7: about 96 s, 176 s, 228 s and 248 s for the first four).
double WinLimit(int level) {
    return 240.0 + 60.0 * (level - 1);
}

// The bot on every level of the game scene, headless, and its recorded wins replayed.
class AutoplayScenario : public scenario_tests::GameRun {
protected:
    // A clean data folder whose stored level counter picks `level` (1-based), set as a player
    // does it: through the level field of the settings screen.
    void FreshAtLevel(int level) {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
        if (level == 1) {
            return;
        }
        const fs::path script = folder_ / "pick_level.json";
        std::ofstream(script) << R"({"steps": [
            {"at": 0.5, "tap": "Canvas/MainMenu/TapArea"}, {"at": 1.0, "tap": "Canvas/HUD/Settings"},
            {"at": 1.5, "call": {"object": "SettingsCanvas/SettingsScreen/Screen/Card/Backdrop/LevelRow",
                                 "component": "LevelNumber", "method": "OnValueChanged", "argument": ")"
                              << level << R"("}},
            {"at": 2.0, "tap": "SettingsCanvas/SettingsScreen/Screen/Card/CloseButton"}, {"at": 3.0}]})";
        const RunResult picked = Play("--script " + script.string());
        ASSERT_EQ(picked.exitCode, 0) << picked.output;
        ASSERT_EQ(picked.dump["levels"]["activeLevelChild"], level - 1) << picked.dump["levels"].dump();
    }

    static void ExpectWon(const RunResult& run, int level, const std::string& what) {
        ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.output;
        EXPECT_EQ(run.dump["game"]["Gameplaymanagernew"]["gameState"], "LevelComplete")
            << what << ": " << run.dump["play"].dump() << " " << run.dump["squad"]["commander"].dump();
        EXPECT_EQ(run.dump["levels"]["activeLevelChild"], level - 1) << what;
        EXPECT_EQ(run.dump["levels"]["savedLevel"], level + 1) << what << ": the win moves the counter on";
        EXPECT_TRUE(run.dump["play"]["lostAt"].is_null()) << what;
    }

    static int LevelCount(const RunResult& run) { return run.dump["levels"]["levelCount"].get<int>(); }
};

// The levels the bot is known to win in time; the later ones of the campaign still beat it.
constexpr int kBotLevels = 4;

TEST_F(AutoplayScenario, TheBotWinsTheFirstLevelsInTime) {
    FreshAtLevel(1);
    const RunResult first = Play("--autoplay");
    const int levels = std::min(LevelCount(first), kBotLevels);
    ASSERT_GE(levels, 1);
    for (int level = 1; level <= levels; ++level) {
        const std::string what = "level " + std::to_string(level);
        RunResult run = first;
        if (level > 1) {
            FreshAtLevel(level);
            run = Play("--autoplay");
        }
        ExpectWon(run, level, what);
        if (run.dump["play"]["wonAt"].is_number()) {
            EXPECT_LE(run.dump["play"]["wonAt"].get<double>(), WinLimit(level)) << what;
        }
        EXPECT_GE(run.dump["play"]["captures"], 1) << what;
        EXPECT_GE(run.dump["play"]["soldiersBought"], 5) << what;
    }
}

TEST_F(AutoplayScenario, ARecordedWinReplaysToTheSameState) {
    FreshAtLevel(1);
    const fs::path recording = fs::temp_directory_path() / ("ll_autoplay_recording_" + std::to_string(getpid()));
    const RunResult bot = Play("--autoplay --record " + recording.string());
    ExpectWon(bot, 1, "the bot");

    FreshAtLevel(1);
    const RunResult replay = Play("--script " + recording.string());
    fs::remove(recording);
    ExpectWon(replay, 1, "the replay");
    EXPECT_EQ(replay.dump, bot.dump) << "the replay ends where the bot did";
}

TEST_F(AutoplayScenario, TheBotAndAScriptCannotBothHoldTheStick) {
    const RunResult run = PlayScript("PlayAndWin.json", "--autoplay");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("--autoplay and --script"), std::string::npos) << run.output;
}

// tests/scenario/scripts/AutoplayLevel<N>.json: the bot's win of level N, kept as a regression
// scenario (tools/balance_report.py --record-scripts writes them).
TEST_F(AutoplayScenario, EveryKeptBotWinStillWins) {
    FreshAtLevel(1);
    const RunResult probe = Play("--seconds 0.1");
    const int levels = std::min(LevelCount(probe), kBotLevels);
    int kept = 0;
    for (int level = 1; level <= levels; ++level) {
        const std::string name = "AutoplayLevel" + std::to_string(level) + ".json";
        if (!fs::exists(fs::path(LL_SCENARIO_DIR) / name)) {
            continue;
        }
        ++kept;
        FreshAtLevel(level);
        ExpectWon(PlayScript(name), level, name);
    }
    EXPECT_EQ(kept, levels) << "a kept win for every level the bot wins";
}

} // namespace
