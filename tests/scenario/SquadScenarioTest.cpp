#include <cmath>
#include <string>

#include "tests/scenario/GameRun.h"

namespace {

using Json = nlohmann::json;
using scenario_tests::RunResult;

// Level 4 of the scene's soldier table keeps 5 soldiers; level 0 of its speed table runs at 5 units/s.
constexpr int kFiveSoldiersLevel = 4;
constexpr int kSquadSize = 5;
constexpr float kSpeed = 5.0f;
constexpr float kHeldSeconds = 3.0f;
// A stick change reaches the movement one or two headless frames (1/30 s) later.
constexpr float kStepTolerance = kSpeed * 2.0f / 30.0f;
constexpr float kCloseUpDistance = 4.5f;

float Distance(const Json& a, const Json& b) {
    const float dx = a[0].get<float>() - b[0].get<float>();
    const float dz = a[2].get<float>() - b[2].get<float>();
    return std::sqrt(dx * dx + dz * dz);
}

// The real game with a bought squad stored in its data folder.
class SquadScenario : public scenario_tests::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        StorePreferences(Json{{"PlayerSoldierBuyUpgrade", kFiveSoldiersLevel}});
    }
};

TEST_F(SquadScenario, TheStoredSquadMarchesBehindTheCommanderAndNoGuardIsInRange) {
    const RunResult run = PlayScript("SquadMarch.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.dump.is_object()) << run.output;
    const Json& dump = run.dump;
    const Json& squad = dump["squad"];
    ASSERT_TRUE(squad["commander"].is_object()) << dump.dump(2);

    // Pushing up walks him away from the camera, along +z, at the upgrade's speed.
    const Json& commander = squad["commander"]["position"];
    EXPECT_NEAR(commander[2].get<float>(), kSpeed * kHeldSeconds, kStepTolerance) << squad.dump(2);
    EXPECT_NEAR(commander[0].get<float>(), 0.0f, 1e-3f);
    EXPECT_EQ(squad["commander"]["state"], "Idle");

    ASSERT_EQ(squad["squad"]["size"], kSquadSize) << squad.dump(2);
    const Json& members = squad["squad"]["members"];
    ASSERT_EQ(members.size(), static_cast<size_t>(kSquadSize));
    Json leader = commander;
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_LE(Distance(members[i], leader), kCloseUpDistance + 1e-3f) << "soldier " << i;
        EXPECT_LT(members[i][2].get<float>(), leader[2].get<float>()) << "soldier " << i << " is behind";
        leader = members[i];
    }

    // Nothing was in range: every guard of the level still stands at full health.
    const Json& targets = squad["targets"];
    ASSERT_FALSE(targets.empty()) << dump.dump(2);
    for (const auto& [name, target] : targets.items()) {
        EXPECT_EQ(target["health"], 100.0) << name;
        EXPECT_EQ(target["dead"], false) << name;
    }
}

// Stopped short of the first outpost, the squad has only its nearest guard in range.
TEST_F(SquadScenario, TheSquadShootsTheGuardInRangeUntilItDiesAndLeavesTheOthers) {
    const RunResult run = PlayScript("SquadFight.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json& dump = run.dump;
    const Json& targets = dump["squad"]["targets"];
    ASSERT_TRUE(targets.is_object()) << dump.dump(2);
    // A fallen defender leaves his zone, so he is listed under his own name.
    ASSERT_TRUE(targets.contains("Guard2")) << targets.dump(2);
    EXPECT_EQ(targets["Guard2"]["dead"], true);
    EXPECT_EQ(targets["Guard2"]["health"], 0.0);
    EXPECT_EQ(targets["Outpost1/Guard1"]["health"], 100.0) << "out of range";
    EXPECT_EQ(targets["Outpost2/Guard1"]["health"], 100.0);
}

// He stops, his ten soldiers close up behind him, and he turns back through the middle of them
// and weaves about among them. Every leg covers the ground the stick asks for.
TEST_F(SquadScenario, TheCommanderRunsThroughHisOwnSquadUnhindered) {
    StorePreferences(Json{{"PlayerSoldierBuyUpgrade", 9}});
    struct Checkpoint {
        double at;
        float x;
        float z;
    };
    // Up 10, back down 10 through the chain, then a square of 3 and 2 × 3 among the soldiers.
    const Checkpoint checkpoints[] = {
        {6.0, 0.0f, 10.0f}, {8.5, 0.0f, 0.0f}, {10.9, -3.0f, 3.0f}, {14.5, 0.0f, 10.0f}};
    for (const Checkpoint& c : checkpoints) {
        const RunResult run = PlayScript("SquadWalkBack.json", "--seconds " + std::to_string(c.at));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_EQ(run.dump["squad"]["squad"]["size"], 10) << run.dump["squad"].dump(2);
        const Json& position = run.dump["squad"]["commander"]["position"];
        EXPECT_NEAR(position[0].get<float>(), c.x, kStepTolerance) << "at " << c.at << " s";
        EXPECT_NEAR(position[2].get<float>(), c.z, kStepTolerance) << "at " << c.at << " s";
    }
}

} // namespace
