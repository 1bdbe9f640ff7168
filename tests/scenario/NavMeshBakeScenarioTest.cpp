/*
 * Plays the game through its levels in one run and fails if a level's navigation mesh did not come
 * from the bake. The test counts the level prefabs on disk, writes a timed script that wins one
 * level after another, then judges the run by its log lines and by what it left in the cache
 * folder.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scenario/GameRun.h"

namespace scenario_tests {
namespace {

namespace fs = std::filesystem;

class NavMeshBake : public GameRun {};

int CountOf(const std::string& text, const std::string& fragment) {
    int count = 0;
    // Searching again from at + 1 counts overlapping matches too.
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
        ++count;
    }
    return count;
}

// Winning every level in turn starts each one as a player's start does; every mesh must then come
// from the bake (tools/bake_navmesh.sh makes it again when this fails).
TEST_F(NavMeshBake, EveryLevelsBakedMeshIsCurrent) {
    int levels = 0;
    const fs::path templates = fs::path(LL_CONTENT_ROOT) / "Assets/Game/Prefabs/Levels";
    for (const fs::directory_entry& entry : fs::directory_iterator(templates)) {
        levels += entry.path().filename().string().rfind("Level", 0) == 0 ? 1 : 0;
    }
    ASSERT_GT(levels, 1);
    nlohmann::json steps = nlohmann::json::array();
    double t = 1.0;
    // One win fewer than there are levels is enough, as the first level needs none before it:
    // three levels take wins at 1.5 and 7.5 seconds.
    for (int i = 0; i + 1 < levels; ++i, t += 6.0) {
        steps.push_back({{"at", t}, {"tap", "Canvas/MainMenu/TapArea"}});
        const nlohmann::json win = {
            {"object", "GameManager"}, {"component", "Gameplaymanagernew"}, {"method", "StageComplete"}};
        steps.push_back({{"at", t + 0.5}, {"call", win}});
        steps.push_back({{"at", t + 5.0}, {"tap", "Canvas/LevelCompletePanel/Card/Button"}});
    }
    steps.push_back({{"at", t + 1.0}});
    const fs::path script = folder_ / "win.json";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Play is called.
    std::ofstream(script) << nlohmann::json{{"steps", steps}};

    const RunResult run = Play("--log-level debug --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountOf(run.output, "baked tiles from"), levels) << run.output;
    EXPECT_EQ(CountOf(run.output, "no baked mesh"), 0) << "run tools/bake_navmesh.sh\n" << run.output;
    EXPECT_EQ(CountOf(run.output, "NavMesh: the baked mesh"), 0) << run.output;
    const fs::path cache = folder_ / "data" / "cache";
    int stored = 0;
    // directory_iterator throws on a missing folder, and a run that stored nothing may not have
    // made one.
    if (fs::exists(cache)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(cache)) {
            stored += entry.path().filename().string().rfind("navmesh-", 0) == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(stored, 0) << "nothing is built, so nothing is kept";
}

} // namespace
} // namespace scenario_tests
