#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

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

// The real game, headless, with a bought squad stored in its data folder.
class SquadScenario : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("ll_squad_scenario_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
        std::ofstream(folder_ / "data" / "prefs.json")
            << Json{{"PlayerSoldierBuyUpgrade", kFiveSoldiersLevel}};
    }
    void TearDown() override { fs::remove_all(folder_); }

    Json Play(const std::string& script, std::string& output, int& exitCode) const {
        const fs::path dump = folder_ / "dump.json";
        const std::string command = std::string(LL_LOOPLEGION_BINARY) + " --headless --seed 7 --data-dir " +
                                    (folder_ / "data").string() + " --dump " + dump.string() + " --script " +
                                    LL_SCENARIO_DIR + "/" + script + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while (pipe != nullptr && (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            output.append(buffer.data(), read);
        }
        const int status = pipe != nullptr ? pclose(pipe) : -1;
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream stream(dump);
        return stream ? Json::parse(stream, nullptr, false) : Json();
    }

    fs::path folder_;
};

TEST_F(SquadScenario, TheStoredSquadMarchesBehindTheCommanderAndTheDummiesWaitUntouched) {
    std::string output;
    int exitCode = -1;
    const Json dump = Play("SquadMarch.json", output, exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    ASSERT_TRUE(dump.is_object()) << output;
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

    // The training ground holds three dummies at full health: nothing aimed at them.
    const Json& targets = squad["targets"];
    ASSERT_EQ(targets.size(), 3u) << targets.dump(2);
    for (const char* name : {"Dummy1", "Dummy2", "Dummy3"}) {
        EXPECT_EQ(targets[name]["health"], 100.0) << name;
        EXPECT_EQ(targets[name]["dead"], false) << name;
    }
}

} // namespace

namespace {

TEST_F(SquadScenario, ADummySetAsTheCommandersTargetIsShotUntilItDies) {
    std::string output;
    int exitCode = -1;
    const Json dump = Play("SquadFight.json", output, exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const Json& targets = dump["squad"]["targets"];
    ASSERT_TRUE(targets.is_object()) << dump.dump(2);
    EXPECT_EQ(targets["Dummy1"]["dead"], true) << targets.dump(2);
    EXPECT_EQ(targets["Dummy1"]["health"], 0.0);
    EXPECT_EQ(targets["Dummy2"]["health"], 100.0) << "only the target is shot";
    EXPECT_EQ(dump["squad"]["commander"]["target"], "Dummy1");
}

} // namespace
