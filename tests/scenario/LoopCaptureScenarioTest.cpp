#include <cmath>
#include <fstream>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "tests/scenario/GameRun.h"

namespace {

using Json = nlohmann::json;
using scenario_tests::RunResult;

// The first outpost of level 1 and the commander's start, in ground coordinates (x, z).
constexpr float kOutpostX = 0.0f;
constexpr float kOutpostZ = 24.0f;
constexpr float kSpeed = 5.0f; // units per second at the first speed level
constexpr int kLoopSegments = 32;
constexpr double kLoopTurns = 1.25; // once round, then on into the tail
// Soldier table levels: 10 soldiers run a chain of about 60 units, 13 of about 80.
constexpr int kTenSoldiers = 9;
constexpr int kThirteenSoldiers = 12;

struct Loop {
    float radius;
    float startDegrees; // where on the circle the loop begins, anticlockwise from +x
    bool clockwise;
    float centreX; // relative to the outpost
    float centreZ;
    int soldiersLevel;
    bool captures;
};

std::string Name(const Loop& loop) {
    auto number = [](float value) {
        const int whole = static_cast<int>(std::lround(value));
        return (whole < 0 ? "m" : "") + std::to_string(std::abs(whole));
    };
    return "r" + number(loop.radius) + "_at" + number(loop.startDegrees) + (loop.clockwise ? "_cw" : "_ccw") +
           (loop.centreX != 0.0f || loop.centreZ != 0.0f
                ? "_off" + number(loop.centreX) + "_" + number(loop.centreZ)
                : "") +
           "_level" + std::to_string(loop.soldiersLevel);
}

void PrintTo(const Loop& loop, std::ostream* out) {
    *out << Name(loop) << (loop.captures ? " (captures)" : " (does not capture)");
}

// The stick input of a player who walks from the start to the loop and runs it, dead reckoned.
Json LoopScript(const Loop& loop) {
    Json steps = Json::array({Json{{"at", 1.0}, {"tap", "Canvas/MainMenu/TapArea"}}});
    double t = 1.5;
    float x = 0.0f;
    float z = 0.0f;
    auto go = [&](float toX, float toZ) {
        const float dx = toX - x;
        const float dz = toZ - z;
        const float length = std::hypot(dx, dz);
        steps.push_back(Json{{"at", t}, {"joystick", {dx / length, dz / length}}});
        t += length / kSpeed;
        x = toX;
        z = toZ;
    };
    const float cx = kOutpostX + loop.centreX;
    const float cz = kOutpostZ + loop.centreZ;
    const double start = loop.startDegrees * std::numbers::pi / 180.0;
    const double direction = loop.clockwise ? -1.0 : 1.0;
    for (int i = 0; i <= static_cast<int>(kLoopSegments * kLoopTurns); ++i) {
        const double angle = start + direction * 2.0 * std::numbers::pi * i / kLoopSegments;
        go(cx + loop.radius * static_cast<float>(std::cos(angle)),
           cz + loop.radius * static_cast<float>(std::sin(angle)));
    }
    steps.push_back(Json{{"at", t}, {"joystick", nullptr}});
    steps.push_back(Json{{"at", t + 1.0}});
    return Json{{"steps", steps}};
}

// Loops round the outpost at every radius from 5 to 11 (the tutorial's ring is 5), begun at six
// places on the circle in both directions, with a squad long enough to close them; and loops
// beside and short of the outpost, which close on the chain without going round it.
std::vector<Loop> Loops() {
    std::vector<Loop> loops;
    for (int radius = 5; radius <= 11; ++radius) {
        for (const float start : {-90.0f, -30.0f, 30.0f, 90.0f, 150.0f, 210.0f}) {
            for (const bool clockwise : {false, true}) {
                loops.push_back({static_cast<float>(radius), start, clockwise, 0.0f, 0.0f,
                                 radius <= 9 ? kTenSoldiers : kThirteenSoldiers, true});
            }
        }
    }
    for (const int level : {kTenSoldiers, kThirteenSoldiers}) {
        loops.push_back({4.0f, -90.0f, false, 7.0f, 0.0f, level, false});
        loops.push_back({4.0f, 90.0f, true, -7.0f, 0.0f, level, false});
        loops.push_back({5.0f, -90.0f, false, 0.0f, -12.0f, level, false});
        loops.push_back({3.0f, 0.0f, true, 0.0f, 8.0f, level, false});
    }
    return loops;
}

class LoopCaptureScenario : public scenario_tests::GameRun, public ::testing::WithParamInterface<Loop> {};

TEST_P(LoopCaptureScenario, ALoopRoundTheOutpostCapturesItAndOneBesideItDoesNot) {
    const Loop& loop = GetParam();
    StorePreferences(Json{{"PlayerSoldierBuyUpgrade", loop.soldiersLevel}});
    const std::string script = (folder_ / "loop.json").string();
    std::ofstream(script) << LoopScript(loop);

    const RunResult run = Play("--script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json& outpost = run.dump["territory"]["zones"]["Outpost1"];
    ASSERT_TRUE(outpost.is_object()) << run.dump.dump(2);
    EXPECT_EQ(outpost["type"] == "Destroyed", loop.captures)
        << outpost.dump() << "; commander " << run.dump["squad"]["commander"].dump() << "; soldiers "
        << run.dump["squad"]["squad"]["members"].dump();
}

// The object named `name` anywhere under `node` of a prefab file, or null.
const Json* FindObject(const Json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) {
        return &node;
    }
    if (node.is_object() || node.is_array()) {
        for (const Json& child : node) {
            if (const Json* found = FindObject(child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The yellow ring the tutorial lays round the first outpost shows a loop that the sweep captures
// with ten soldiers (the ring mesh is a band from 0.42 to 0.5 of its scale).
TEST(TutorialRing, ShowsALoopThatCapturesTheFirstOutpost) {
    std::ifstream file(std::string(LL_CONTENT_ROOT) + "/Assets/Game/Prefabs/Levels/Level1.json");
    const Json level = Json::parse(file, nullptr, false);
    const Json* hint = FindObject(level, "CaptureHint");
    ASSERT_NE(hint, nullptr) << "no CaptureHint in level 1";
    const Json* ring = FindObject(*hint, "Ring");
    ASSERT_NE(ring, nullptr);
    const float radius = 0.46f * (*ring)["scale"][0].get<float>();
    EXPECT_GE(radius, 5.0f) << "a loop that tight grazes the outpost's guards";
    EXPECT_LE(radius, 9.0f) << "ten soldiers close no loop that wide";
}

INSTANTIATE_TEST_SUITE_P(Sweep, LoopCaptureScenario, ::testing::ValuesIn(Loops()),
                         [](const ::testing::TestParamInfo<Loop>& param) { return Name(param.param); });

} // namespace
