#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/scenario/GameRun.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using scenario_tests::RunResult;

// Simulated seconds a level may take the bot: five minutes for the first, a minute more for each
// level after it (measured with seed 7: 205, 265, 256, 306, 294, 351, 358, 354, 421, 469, 491 and
// 426 s for levels 1 to 12; the bot saves up beside the shop before each last ring).
double WinLimit(int level) {
    return 300.0 + 60.0 * (level - 1);
}

// The bot through the campaign, headless, as a player plays it: every level in turn in one data
// folder that starts empty, so the upgrades it buys carry on; and its recorded campaign replayed.
class AutoplayScenario : public scenario_tests::GameRun {
protected:
    void Fresh() {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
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

TEST_F(AutoplayScenario, TheBotWinsTheWholeCampaignInTime) {
    Fresh();
    int levels = 1;
    for (int level = 1; level <= levels; ++level) {
        const std::string what = "level " + std::to_string(level);
        const RunResult run = Play("--autoplay");
        levels = LevelCount(run);
        ExpectWon(run, level, what);
        if (HasFailure()) {
            return; // the later levels are not open to a player who lost this one
        }
        EXPECT_LE(run.dump["play"]["wonAt"].get<double>(), WinLimit(level)) << what;
        EXPECT_GE(run.dump["play"]["captures"], 1) << what;
        EXPECT_GE(run.dump["play"]["soldiersBought"], 5) << what;
    }
    EXPECT_GE(levels, 12);
}

TEST_F(AutoplayScenario, ARecordedWinReplaysToTheSameState) {
    Fresh();
    const fs::path recording = fs::temp_directory_path() / ("ll_autoplay_recording_" + std::to_string(getpid()));
    const RunResult bot = Play("--autoplay --record " + recording.string());
    ExpectWon(bot, 1, "the bot");

    Fresh();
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

// tests/scenario/scripts/campaign/: the bot's campaign with the tests' seed, one script per try
// (levelNN.json the win, levelNN-lostK.json a lost K-th try before it), kept as a regression
// scenario (tools/balance_report.py --record-scripts writes them).
std::string KeptName(int level, const std::string& suffix) {
    return std::string("level") + (level < 10 ? "0" : "") + std::to_string(level) + suffix + ".json";
}

TEST_F(AutoplayScenario, TheKeptCampaignStillWinsEveryLevel) {
    Fresh();
    const fs::path kept = fs::path(LL_SCENARIO_DIR) / "campaign";
    int levels = 1;
    for (int level = 1; level <= levels; ++level) {
        for (int attempt = 1;; ++attempt) {
            const std::string name = KeptName(level, "-lost" + std::to_string(attempt));
            if (!fs::exists(kept / name)) {
                break;
            }
            const RunResult lost = PlayScript("campaign/" + name);
            ASSERT_EQ(lost.exitCode, 0) << name << "\n" << lost.output;
            EXPECT_EQ(lost.dump["levels"]["savedLevel"], level) << name << ": a lost try keeps the level";
        }
        const std::string name = KeptName(level, "");
        ASSERT_TRUE(fs::exists(kept / name)) << "a kept win for every level: " << name;
        const RunResult won = PlayScript("campaign/" + name);
        levels = LevelCount(won);
        ExpectWon(won, level, name);
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
