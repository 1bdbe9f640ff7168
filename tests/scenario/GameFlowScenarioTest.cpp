/*
 * Checks that a win outlasts the process: one run wins by script, and a second on the same data
 * folder must open the next level.
 */
#include "tests/scenario/GameRun.h"

namespace {

using scenario_tests::GameRun;
using scenario_tests::RunResult;

using GameFlow = GameRun;

TEST_F(GameFlow, TapToPlayThenAWinSavesTheNextLevelAndTheNextRunPlaysIt) {
    const RunResult first = PlayScript("PlayAndWin.json");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(first.dump.is_object()) << first.output;
    EXPECT_EQ(first.dump["game"]["Gameplaymanagernew"]["gameState"], "LevelComplete") << first.dump.dump(2);
    EXPECT_EQ(first.dump["game"]["GamePlayManager"]["gameState"], "Gameplay");
    EXPECT_EQ(first.dump["levels"]["savedLevel"], 2);
    // The saved level counts from 1 and the child from 0; the win saves level 2 while level 1
    // stays active.
    EXPECT_EQ(first.dump["levels"]["activeLevelChild"], 0);
    EXPECT_EQ(first.dump["preferences"]["CurrentRealLevel"], 2);
    EXPECT_EQ(first.dump["preferences"]["IsTutorialLevelCompleted"], 1);

    // Without a script nobody taps to play, so this run stays in the main menu.
    const RunResult second = Play("--seconds 1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.dump["levels"]["activeLevelChild"], 1) << second.dump.dump(2);
    EXPECT_EQ(second.dump["game"]["GamePlayManager"]["gameState"], "MainMenu");
    EXPECT_EQ(second.dump["game"]["GamePlayManager"]["passiveIncome"], 0) << "nothing is earned on the title screen";
}

} // namespace
