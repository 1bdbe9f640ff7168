#include <filesystem>
#include <string>

#include "tests/scenario/GameRun.h"

namespace {

using Json = nlohmann::json;
using scenario_tests::RunResult;

// The capture route from a fresh data folder each time, so every run starts from the same place.
class Determinism : public scenario_tests::GameRun {
protected:
    RunResult PlayFresh(int seed) {
        std::filesystem::remove_all(folder_ / "data");
        std::filesystem::create_directories(folder_ / "data");
        StorePreferences(Json{{"PlayerSoldierBuyUpgrade", 9}});
        seed_ = seed;
        return PlayScript("CaptureLevel.json");
    }
};

TEST_F(Determinism, OneSeedGivesByteIdenticalDumpsAndAnotherChangesOnlyTheRandomParts) {
    const RunResult first = PlayFresh(7);
    const RunResult again = PlayFresh(7);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(again.exitCode, 0) << again.output;
    ASSERT_FALSE(first.dumpText.empty());
    EXPECT_EQ(first.dumpText, again.dumpText);

    const RunResult other = PlayFresh(8);
    ASSERT_EQ(other.exitCode, 0) << other.output;
    EXPECT_NE(other.dump["engine"]["randomState"], first.dump["engine"]["randomState"]);
    // The random stream scatters medals and steers the enemies, so fights and pick-ups may go
    // another way; what the player took and won is the same.
    for (const char* section : {"territory", "levels", "game"}) {
        EXPECT_EQ(other.dump[section], first.dump[section])
            << section << "\n"
            << Json::diff(first.dump[section], other.dump[section]).dump(2);
    }
    EXPECT_EQ(other.dump["squad"]["squad"]["size"], first.dump["squad"]["squad"]["size"]);
}

} // namespace
