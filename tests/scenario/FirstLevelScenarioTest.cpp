/*
 * Replays the first level from its beginning for each stop, every time a little further, and
 * checks the state dumped there. The helpers read money, income and pad payments out of a dump, so
 * the expected wallet is worked out from the same run instead of being a fixed total. The sale
 * proceeds found at one stop are used again at the next, which relies on the seed and the route
 * being the same in each replay.
 */
#include <filesystem>
#include <string>

#include "tests/scenario/GameRun.h"

namespace {

using Json = nlohmann::json;
using scenario_tests::RunResult;

// A new player's first level, by stick alone from an empty data folder: soldiers from the tent,
// the first outpost ringed, its medals carried and sold, an upgrade bought, the outpost rebuilt,
// the main base ringed. The times are the route's own marks (tools/make_level_route.py prints
// them); each check replays the route from the start in a fresh folder.
class FirstLevelScenario : public scenario_tests::GameRun {
protected:
    // Clears the whole folder, not only `data`, so nothing stored at the previous stop carries
    // over. The folder has to exist again before the run because the dump is written straight into
    // it.
    RunResult FreshUntil(double seconds) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        RunResult run = PlayScript("PlayFirstLevel.json", "--seconds " + std::to_string(seconds));
        // ASSERT_EQ works only in a function returning void, so a failed run is recorded here and
        // the caller still gets the result.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }

    static int Money(const RunResult& run) { return run.dump["economy"]["money"].get<int>(); }
    static int Passive(const RunResult& run) {
        return run.dump["game"]["GamePlayManager"]["passiveIncome"].get<int>();
    }
    static const Json& Tutorial(const RunResult& run) { return run.dump["tutorial"]; }
    // The starting money and the income, less the eleven soldiers bought at 5 and what the
    // outpost's rebuild pad has taken.
    static int Kept(const RunResult& run) {
        // Holds only once all eleven soldiers are bought, and leaves out sales and upgrades, which
        // the checks add themselves. With an income of 5 and nothing paid to the pad it gives 50 +
        // 5 - 55 = 0, the empty wallet expected at 10 s.
        return 50 + Passive(run) - 11 * 5 - run.dump["areas"]["Outpost1/RebuildArea"]["paid"].get<int>();
    }
};

TEST_F(FirstLevelScenario, AFreshInstallWinsTheFirstLevelByStickAlone) {
    // Early enough that nothing is bought yet: the starting 50 is whole and the squad still has
    // its one soldier.
    const RunResult start = FreshUntil(1.2);
    EXPECT_EQ(start.dump["squad"]["squad"]["members"].size(), 1u) << "a new squad is one soldier";
    EXPECT_EQ(Money(start), 50);
    EXPECT_EQ(start.dump["hud"]["money"], "50");
    EXPECT_EQ(start.dump["hud"]["level"], "Level :1");
    EXPECT_EQ(start.dump["hud"]["capacity"], "0/10");
    EXPECT_EQ(start.dump["areas"]["RecruitArea"]["priceText"], "$5");
    // The whole object is compared, so a pointer added or missing fails the check as well as a
    // wrong one.
    EXPECT_EQ(
        Tutorial(start),
        (Json{
            {"firstBase", true}, {"sellingArea", false}, {"upgradeArea", false}, {"buyButtonPulse", false}}));

    const RunResult recruited = FreshUntil(10.0);
    // The starting 50 buys ten soldiers at 5 and the eleventh takes 5 of income; with the first
    // soldier that makes 12.
    EXPECT_EQ(recruited.dump["squad"]["squad"]["members"].size(), 12u) << "the money and the first income";
    EXPECT_EQ(Money(recruited), 0);
    EXPECT_EQ(recruited.dump["hud"]["money"], "0") << "the label shows the wallet";

    const RunResult captured = FreshUntil(36.0);
    const Json& outpost = captured.dump["territory"]["zones"]["Outpost1"];
    EXPECT_EQ(outpost["type"], "Destroyed") << captured.dump["territory"].dump(2);
    EXPECT_EQ(captured.dump["preferences"]["HasTutorialFirstStepCompleted"], 1);
    EXPECT_EQ(Tutorial(captured)["sellingArea"], true) << "the pointers move to the converter";
    EXPECT_EQ(Tutorial(captured)["firstBase"], false);
    EXPECT_EQ(captured.dump["areas"]["Outpost1/RebuildArea"]["state"], "RebuildAreaOnHoldState")
        << "the rebuild pad opens 5 s after the fall";
    EXPECT_EQ(captured.dump["areas"]["Outpost1/RebuildArea"]["price"], 60.0);

    const RunResult collected = FreshUntil(47.6);
    // At a weight of 2 each, four silver medals load 8, the same four that the sale below is held
    // to.
    EXPECT_GE(collected.dump["economy"]["load"], 8) << collected.dump["economy"].dump(2);
    EXPECT_LE(collected.dump["economy"]["load"], 10) << "no more than he can carry";
    EXPECT_EQ(Money(collected), Kept(collected)) << "medals are no money until sold";

    const RunResult converted = FreshUntil(58.4);
    EXPECT_EQ(converted.dump["economy"]["load"], 0);
    // What the wallet holds beyond Kept came from the sale. Four silver and one bronze, for
    // example, would make 4 * 20 + 10 = 90.
    const int sold = Money(converted) - Kept(converted); // silver at 20, the fallen guards' bronze at 10
    EXPECT_GE(sold, 4 * 20) << "at least four of the outpost's silver medals";
    // Both prices are multiples of 10, so a remainder would mean that income or spending was
    // miscounted.
    EXPECT_EQ(sold % 10, 0);
    EXPECT_EQ(converted.dump["hud"]["money"], std::to_string(Money(converted)));
    EXPECT_EQ(converted.dump["areas"]["ConverterArea"]["state"], "ConverterAreaOnHoldState");
    EXPECT_EQ(converted.dump["preferences"]["HasTutorialSecondStepCompleted"], 1);
    EXPECT_EQ(Tutorial(converted)["upgradeArea"], true);
    EXPECT_EQ(Tutorial(converted)["sellingArea"], false);

    const RunResult upgraded = FreshUntil(63.1);
    EXPECT_EQ(upgraded.dump["preferences"]["PlayerCarryCapacityUpgrade"], 1);
    EXPECT_EQ(upgraded.dump["economy"]["capacity"], 15.0);
    EXPECT_EQ(upgraded.dump["upgradePanel"]["open"], false) << "closed by its button";
    // The stored level counts from 0 and the label from 1, so a stored 1 reads "LV 2".
    EXPECT_EQ(upgraded.dump["upgradePanel"]["rows"]["capacity"]["level"], "LV 2");
    // Kept is taken anew because income goes on between the stops, while `sold` comes from the
    // stop before. With 90 sold, 30 stays on top of Kept.
    EXPECT_EQ(Money(upgraded), Kept(upgraded) + sold - 60) << "the first capacity level costs 60";
    for (const char* step : {"HasTutorialThirdStepCompleted", "HasTutorialForthStepCompleted"}) {
        EXPECT_EQ(upgraded.dump["preferences"][step], 1) << step;
    }
    EXPECT_EQ(
        Tutorial(upgraded),
        (Json{
            {"firstBase", false}, {"sellingArea", false}, {"upgradeArea", false}, {"buyButtonPulse", false}}))
        << "the first purchase ends the tutorial";

    const RunResult rebuilt = FreshUntil(107.1);
    const Json& restored = rebuilt.dump["territory"]["zones"]["Outpost1"];
    EXPECT_EQ(restored["type"], "Normal") << rebuilt.dump["areas"].dump(2);
    // The owner tells this rebuild from one by the enemy, which also returns the zone to "Normal".
    EXPECT_EQ(restored["owner"], "Player");
    EXPECT_EQ(rebuilt.dump["areas"]["Outpost1/RebuildArea"]["state"], "RebuildAreaCompleteState");
    EXPECT_GE(rebuilt.dump["areas"]["Outpost1/RebuildArea"]["paid"], 60);

    const RunResult won = FreshUntil(143.7);
    EXPECT_EQ(won.dump["territory"]["zones"]["Opponent1Base"]["type"], "Destroyed");
    EXPECT_EQ(won.dump["game"]["Gameplaymanagernew"]["gameState"], "LevelComplete");
    EXPECT_EQ(won.dump["levels"]["savedLevel"], 2);
    EXPECT_EQ(Tutorial(won), Tutorial(upgraded)) << "nothing of the tutorial shows again";
}

} // namespace
