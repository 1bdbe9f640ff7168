#include <string>

#include "tests/scenario/GameRun.h"

namespace {

using Json = nlohmann::json;
using scenario_tests::RunResult;

using TeamActivationScenario = scenario_tests::GameRun;

// A stored squad big enough calls the next opponents in while it is rebuilt at the start; their
// territory comes to life 1.5 s later and the camera preview is remembered.
TEST_F(TeamActivationScenario, ARebuiltSquadOfElevenOrTwentyBringsTheOpponentsIn) {
    struct Case {
        int soldierLevel;
        int squadSize;
        bool second;
        bool third;
    };
    for (const Case& c : {Case{10, 11, true, false}, Case{19, 20, true, true}}) {
        SCOPED_TRACE("squad of " + std::to_string(c.squadSize));
        StorePreferences(Json{{"PlayerSoldierBuyUpgrade", c.soldierLevel}});
        const RunResult run = Play("--seconds 6");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.dump["squad"]["squad"]["size"], c.squadSize);
        const Json& territory = run.dump["territory"];
        EXPECT_EQ(territory["teams"]["Opponent2"], c.second) << territory["teams"].dump();
        EXPECT_EQ(territory["teams"]["Opponent3"], c.third);
        EXPECT_EQ(territory["zones"]["Opponent2Outpost"]["type"], c.second ? "Normal" : "Locked");
        EXPECT_EQ(territory["zones"]["Opponent3Base"]["type"], c.third ? "Normal" : "Locked");
        EXPECT_EQ(territory["tiles"]["Opponent2Tile1"], "Opponent2") << "activation changes no owner";
        const Json& preferences = run.dump["preferences"];
        EXPECT_EQ(preferences.value("HasSecondOpponentShowed", 0), 1);
        EXPECT_EQ(preferences.value("HasThirdOpponentShowed", 0), c.third ? 1 : 0);
    }
}

} // namespace
