#include <string>

#include "tests/scenario/GameRun.h"

namespace {

using Json = nlohmann::json;
using scenario_tests::RunResult;

// Level 9 of the scene's soldier table keeps 10 soldiers: a chain long enough to ring a base and
// short of the 11 that would bring the second opponent in.
constexpr int kTenSoldiersLevel = 9;

// The first level played through by stick alone: ring the first outpost, walk over its medals,
// then ring the main base. The route ends each leg against a border wall so that the next leg
// starts from a known place. Runs that stop early read the same route part-way.
class CaptureScenario : public scenario_tests::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        StorePreferences(Json{{"PlayerSoldierBuyUpgrade", kTenSoldiersLevel}});
    }

    RunResult PlayUntil(double seconds) const {
        return PlayScript("CaptureLevel.json", "--seconds " + std::to_string(seconds));
    }
};

TEST_F(CaptureScenario, RingingTheOutpostWrecksItAndItsMedalsComeOut) {
    const RunResult before = PlayUntil(3.0);
    ASSERT_EQ(before.exitCode, 0) << before.output;
    const Json& zones = before.dump["territory"]["zones"];
    ASSERT_TRUE(zones.is_object()) << before.dump.dump(2);
    for (const auto& [name, zone] : zones.items()) {
        const bool locked = name.rfind("Opponent1", 0) != 0 && name.rfind("Outpost", 0) != 0;
        EXPECT_EQ(zone["type"], locked ? "Locked" : "Normal") << name;
        EXPECT_EQ(zone["capturable"], true) << name;
    }
    EXPECT_EQ(zones["Outpost1"]["owner"], "Opponent1");
    EXPECT_EQ(before.dump["territory"]["teams"], (Json{{"Player", true},
                                                       {"Opponent1", true},
                                                       {"Opponent2", false},
                                                       {"Opponent3", false},
                                                       {"None", true}}));
    EXPECT_EQ(before.dump["economy"]["money"], 50);
    EXPECT_EQ(before.dump["economy"]["load"], 0);
    EXPECT_EQ(before.dump["economy"]["capacity"], 10.0);
    EXPECT_EQ(before.dump["preferences"]["HasTutorialFirstStepCompleted"], 0) << "the tutorial points at it";

    const RunResult captured = PlayUntil(16.5);
    ASSERT_EQ(captured.exitCode, 0) << captured.output;
    const Json& outpost = captured.dump["territory"]["zones"]["Outpost1"];
    EXPECT_EQ(outpost["type"], "Destroyed") << captured.dump["territory"].dump(2);
    EXPECT_EQ(outpost["capturable"], false);
    EXPECT_EQ(outpost["owner"], "Opponent1") << "an outpost changes no owner";
    EXPECT_EQ(captured.dump["territory"]["tiles"]["Opponent1Tile1"], "Opponent1");
    EXPECT_EQ(captured.dump["territory"]["zones"]["Outpost2"]["type"], "Normal");
    EXPECT_EQ(captured.dump["preferences"]["HasTutorialFirstStepCompleted"], 1)
        << "its capture moves the tutorial on";
    EXPECT_EQ(captured.dump["preferences"]["HasTutorialSecondStepCompleted"], 0);
    EXPECT_EQ(captured.dump["economy"]["medalsOnGround"], 0) << "medals wait a second before coming out";
    // The outpost's guards left their posts (so no longer belong to it).
    EXPECT_FALSE(captured.dump["squad"]["targets"].contains("Outpost1/Guard1"))
        << captured.dump["squad"]["targets"].dump(2);

    const RunResult dropped = PlayUntil(17.5);
    ASSERT_EQ(dropped.exitCode, 0) << dropped.output;
    EXPECT_EQ(dropped.dump["economy"]["medalsOnGround"], 6) << dropped.dump["economy"].dump(2);
    EXPECT_EQ(dropped.dump["economy"]["load"], 0);
    // A second after the capture they fell too.
    const Json& targets = dropped.dump["squad"]["targets"];
    EXPECT_EQ(targets.value("Guard1", Json())["dead"], true) << targets.dump(2);
    EXPECT_EQ(targets.value("Guard2", Json())["dead"], true);
}

TEST_F(CaptureScenario, TheCommanderCarriesMedalsUpToHisCapacityThenRingsTheMainBaseAndWins) {
    // At the west wall, the medals walked over and before the soldiers the main base sends after
    // the outpost's fall reach it (the squad's tail, still winding round it, meets them there).
    const RunResult collected = PlayUntil(30.0);
    ASSERT_EQ(collected.exitCode, 0) << collected.output;
    const Json& economy = collected.dump["economy"];
    // Six silver medals of weight 2 came out; five fill the capacity of 10 and the sixth stays.
    EXPECT_EQ(economy["medals"], (Json{{"Gold", 0}, {"Silver", 5}, {"Bronze", 0}})) << economy.dump(2);
    EXPECT_EQ(economy["load"], 10);
    // Only the sixth silver: the guards who fell with the outpost carry none.
    EXPECT_EQ(economy["medalsOnGround"], 1);
    EXPECT_EQ(economy["money"], 50 + collected.dump["game"]["GamePlayManager"]["passiveIncome"].get<int>())
        << "medals are only money once converted";

    const RunResult won = PlayUntil(62.0);
    ASSERT_EQ(won.exitCode, 0) << won.output;
    const Json& territory = won.dump["territory"];
    EXPECT_EQ(territory["zones"]["Opponent1Base"]["type"], "Destroyed") << territory.dump(2);
    EXPECT_EQ(territory["zones"]["Opponent1Base"]["owner"], "Player");
    for (const char* tile : {"Opponent1Tile1", "Opponent1Tile2", "Opponent1Tile3"}) {
        EXPECT_EQ(territory["tiles"][tile], "Player") << tile;
    }
    EXPECT_EQ(territory["tiles"]["Opponent2Tile1"], "Opponent2");
    // The hand-over raises the wrecked outpost again as the player's and leaves the base a wreck.
    EXPECT_EQ(territory["zones"]["Outpost1"]["type"], "Normal");
    EXPECT_EQ(territory["zones"]["Outpost1"]["owner"], "Player");
    EXPECT_EQ(territory["zones"]["Outpost2"]["owner"], "Player");
    EXPECT_EQ(territory["teams"]["Opponent2"], false);
    EXPECT_EQ(won.dump["game"]["Gameplaymanagernew"]["gameState"], "LevelComplete");
    EXPECT_EQ(won.dump["levels"]["savedLevel"], 2);
}

} // namespace
