// The first level played through as the capture scenario plays it (a squad of ten rings an
// outpost, picks up medals, rings the main base and wins: 62 simulated seconds at 30 frames per
// second), headless, through the real runner. Reported per simulated frame (target: under 4 ms,
// a quarter of a 60 fps frame, so rendering keeps the rest).
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/time/Application.h"

#include "app/CommandLine.h"
#include "app/GameRegistration.h"
#include "app/GameRunner.h"
#include "app/ScenarioScript.h"

namespace {

namespace fs = std::filesystem;

void BM_FirstLevelPlayedThrough(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("ll_level_bench_" + std::to_string(getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "prefs.json") << R"({"PlayerSoldierBuyUpgrade": 9})";
        looplegion::RunOptions options;
        options.headless = true;
        options.seed = 7;
        options.dataDir = folder;
        options.contentRoot = fs::path(LL_CONTENT_ROOT);
        options.scene = looplegion::DefaultScenePath();
        options.script = fs::path(LL_CONTENT_ROOT) / "tests/scenario/scripts/CaptureLevel.json";
        std::string error;
        const std::optional<looplegion::ScenarioScript> script =
            looplegion::ScenarioScript::Load(*options.script, error);
        if (!script) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const looplegion::RunResult result = looplegion::GameRunner(options).Run();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (result.exitCode != 0) {
            state.SkipWithError(result.message.c_str());
            break;
        }
        // The run's frame count is gone with its scene; the headless clock makes it the script's
        // length at the loop's rate.
        const double frames = std::ceil(script->endTime() * engine::Application::effectiveFrameRate());
        state.counters["frames"] = frames;
        state.counters["ms_per_frame"] = seconds * 1000.0 / frames;
    }
    fs::remove_all(folder);
}

// One run per process: the runner sets up process-wide engine state for its one game.
BENCHMARK(BM_FirstLevelPlayedThrough)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
