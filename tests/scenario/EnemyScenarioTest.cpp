#include <string>

#include "tests/scenario/GameRun.h"

namespace {

using Json = nlohmann::json;
using scenario_tests::RunResult;

constexpr int kTenSoldiersLevel = 9;

// The enemy soldiers of one patrol, by the prefix of their names ("Patrol1").
Json PatrolOf(const Json& dump, const std::string& patrol) {
    Json members = Json::array();
    for (const Json& soldier : dump["enemies"]["soldiers"]) {
        if (soldier["name"].get<std::string>().rfind(patrol, 0) == 0) {
            members.push_back(soldier);
        }
    }
    return members;
}

class EnemyScenario : public scenario_tests::GameRun {};

// With ten soldiers the commander runs up the east side of the first level, past the patrol that
// guards the second outpost, and stops beyond it with his chain strung through its ground.
TEST_F(EnemyScenario, APatrolShootsAtTheCommanderWhoWalksIntoItsRangeAndHisSquadKillsIt) {
    StorePreferences(Json{{"PlayerSoldierBuyUpgrade", kTenSoldiersLevel}});
    const RunResult before = PlayScript("PatrolFight.json", "--seconds 8");
    ASSERT_EQ(before.exitCode, 0) << before.output;
    EXPECT_EQ(before.dump["enemies"]["commander"]["health"], 300.0);
    for (const Json& soldier : PatrolOf(before.dump, "Patrol1")) {
        EXPECT_EQ(soldier["target"], nullptr) << soldier.dump();
        EXPECT_EQ(soldier["state"], "Running") << "roaming";
    }
    EXPECT_GT(before.dump["enemies"]["navMeshTiles"].get<int>(), 0) << "the level has its mesh";

    const RunResult ambush = PlayScript("PatrolFight.json", "--seconds 14");
    ASSERT_EQ(ambush.exitCode, 0) << ambush.output;
    const Json& commander = ambush.dump["enemies"]["commander"];
    EXPECT_LT(commander["health"].get<double>(), 300.0) << "he was hit";
    int aiming = 0;
    for (const Json& soldier : PatrolOf(ambush.dump, "Patrol1")) {
        aiming += soldier["target"] == "Commander" && soldier["state"] == "Fighting" ? 1 : 0;
    }
    EXPECT_GE(aiming, 2) << ambush.dump["enemies"].dump(2);

    const RunResult after = PlayScript("PatrolFight.json");
    ASSERT_EQ(after.exitCode, 0) << after.output;
    const Json patrol = PatrolOf(after.dump, "Patrol1");
    ASSERT_EQ(patrol.size(), 4u);
    for (const Json& soldier : patrol) {
        EXPECT_EQ(soldier["dead"], true) << soldier.dump();
        EXPECT_EQ(soldier["state"], "Die");
    }
    EXPECT_EQ(after.dump["enemies"]["commander"]["dead"], false);
    EXPECT_EQ(after.dump["squad"]["squad"]["size"], 10) << "nobody of the squad fell";
    EXPECT_NE(after.dump["game"]["Gameplaymanagernew"]["gameState"], "LevelFail") << "the level goes on";
}

// The capture route's ring wrecks the first outpost at about 16 s and the commander leads his
// squad off to the start tile; the outpost's main base then sends soldiers to its posts, and the
// one carrying the flag rebuilds it for the enemy.
TEST_F(EnemyScenario, AnOutpostWreckedByThePlayerIsRebuiltByTheEnemyFromItsMainBase) {
    StorePreferences(Json{{"PlayerSoldierBuyUpgrade", kTenSoldiersLevel}});
    const RunResult wrecked = PlayScript("WreckTheOutpost.json", "--seconds 19.5");
    ASSERT_EQ(wrecked.exitCode, 0) << wrecked.output;
    EXPECT_EQ(wrecked.dump["enemies"]["bases"]["Outpost1"]["type"], "Destroyed");

    const RunResult rebuilt = PlayScript("WreckTheOutpost.json", "--seconds 38");
    ASSERT_EQ(rebuilt.exitCode, 0) << rebuilt.output;
    const Json& outpost = rebuilt.dump["enemies"]["bases"]["Outpost1"];
    EXPECT_EQ(outpost["type"], "Normal") << outpost.dump(2);
    EXPECT_EQ(outpost["side"], "OpponentNormalZone");
    for (const Json& post : outpost["posts"]) {
        EXPECT_EQ(post["holder"], "BaseDefender(Clone)") << "sent by the base";
        EXPECT_EQ(post["alive"], true);
        EXPECT_EQ(post["atPost"], true);
    }
    const Json& zone = rebuilt.dump["territory"]["zones"]["Outpost1"];
    EXPECT_EQ(zone["owner"], "Opponent1");
    EXPECT_EQ(zone["capturable"], true) << "it can be captured anew";
    for (const Json& soldier : rebuilt.dump["enemies"]["soldiers"]) {
        EXPECT_FALSE(soldier.value("flag", false)) << "the flag was planted: " << soldier.dump();
    }
}

// From an empty data folder the commander (one soldier behind him) walks up the west edge and
// stands in front of the first level's main base, where its four posts shoot at him.
TEST_F(EnemyScenario, ACommanderLeftAloneInFrontOfABaseDiesAndTheLevelIsLost) {
    const RunResult holding = PlayScript("AloneAtTheBase.json", "--seconds 25");
    ASSERT_EQ(holding.exitCode, 0) << holding.output;
    EXPECT_LT(holding.dump["enemies"]["commander"]["health"].get<double>(), 300.0);
    EXPECT_NE(holding.dump["game"]["Gameplaymanagernew"]["gameState"], "LevelFail");

    const RunResult lost = PlayScript("AloneAtTheBase.json", "--seconds 60");
    ASSERT_EQ(lost.exitCode, 0) << lost.output;
    EXPECT_EQ(lost.dump["enemies"]["commander"]["dead"], true) << lost.dump["enemies"].dump(2);
    EXPECT_EQ(lost.dump["game"]["Gameplaymanagernew"]["gameState"], "LevelFail");
    EXPECT_EQ(lost.dump["squad"]["commander"]["state"], "Fighting") << "he fell where he stood";
    EXPECT_EQ(lost.dump["levels"]["savedLevel"], 1) << "a lost level is played again";
}

} // namespace
