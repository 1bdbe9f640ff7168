#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace looplegion {

// What a run of looplegion was asked to do.
struct RunOptions {
    static constexpr const char* kDefaultScene = "Assets/Demo/DemoScene.json";
    // A headless run with no --frames, --seconds or script runs this long (simulated seconds).
    static constexpr double kDefaultHeadlessSeconds = 10.0;

    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds; // simulated (unscaled) seconds
    uint32_t seed = 0;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> contentRoot;
    std::string scene; // content path; DefaultScenePath() unless given
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dump;
    std::optional<std::filesystem::path> stats; // per-frame timings, CSV
    bool autoplay = false;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> screenshot;
    int width = 540;
    int height = 960;
    std::optional<int> memoryMb;
    // Lines below this level are not shown; by default warnings headless, information windowed.
    std::optional<engine::LogLevel> logLevel;
};

// The outcome of reading the command line: options to run with, or an exit (help shown, or a
// bad argument with its one-line message already printed).
struct ParsedCommandLine {
    RunOptions options;
    std::optional<int> exitCode;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

} // namespace looplegion
