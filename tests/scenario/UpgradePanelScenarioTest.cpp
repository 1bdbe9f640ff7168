#include <string>

#include "tests/scenario/GameRun.h"

namespace {

using Json = nlohmann::json;
using scenario_tests::RunResult;

using UpgradePanelScenario = scenario_tests::GameRun;

// From a fresh install (each test has a data folder of its own): ten soldiers bought through the
// panel make a squad of eleven, which calls the second opponent in only once the panel is closed.
TEST_F(UpgradePanelScenario, TheEleventhSoldierBoughtThroughThePanelLeavesOpponent2WaitingWhileOpen) {
    const RunResult open = PlayScript("UpgradePanelSquadOfEleven.json", "--seconds 3.8");
    ASSERT_EQ(open.exitCode, 0) << open.output;
    const Json& panel = open.dump["upgradePanel"];
    EXPECT_EQ(panel["open"], true);
    EXPECT_EQ(open.dump["squad"]["squad"]["size"], 11);
    EXPECT_EQ(panel["rows"]["soldier"]["level"], "LV 11");
    EXPECT_EQ(panel["rows"]["soldier"]["price"], "236"); // 100, 110, 121, 133, 146, then 15 more each
    EXPECT_EQ(panel["rows"]["soldier"]["background"], "BuyBG");
    EXPECT_EQ(open.dump["territory"]["teams"]["Opponent2"], false);
    EXPECT_EQ(open.dump["preferences"]["PlayerSoldierBuyUpgrade"], 10);
}

TEST_F(UpgradePanelScenario, ClosingThePanelAfterTheEleventhSoldierBringsOpponent2In) {
    const RunResult closed = PlayScript("UpgradePanelSquadOfEleven.json");
    ASSERT_EQ(closed.exitCode, 0) << closed.output;
    EXPECT_EQ(closed.dump["upgradePanel"]["open"], false);
    EXPECT_EQ(closed.dump["territory"]["teams"]["Opponent2"], true);
    EXPECT_EQ(closed.dump["territory"]["teams"]["Opponent3"], false);
}

} // namespace
