/*
 * Turns the arguments into RunOptions, or into an exit code when the run should not start. CLI11
 * writes straight into the options while parsing; the range checks then run in turn, and the first
 * that fails prints its message and ends the parse. A caller has to look at exitCode before using
 * the options, which may be half filled when it is set.
 */
#include "app/CommandLine.h"

#include <iostream>
#include <system_error>

#include <CLI/CLI.hpp>

#include "app/GameRegistration.h"

namespace looplegion {

namespace {
constexpr int kUsageError = 2;
constexpr int kMaxSide = 16384;
// A week of simulated time: runs end, however long they are asked to be.
constexpr double kMaxSeconds = 7 * 24 * 3600.0;
// 604800 seconds at 60 frames each make 36288000, which fits an int.
constexpr int kMaxFrames = static_cast<int>(kMaxSeconds) * 60;

// Prints to stderr, so standard output stays free of errors, and returns a copy of the parsed
// state with the exit code set.
ParsedCommandLine Refuse(ParsedCommandLine& parsed, const std::string& message) {
    std::cerr << "looplegion: " << message << " (see --help)\n";
    parsed.exitCode = kUsageError;
    return parsed;
}

// Empty when the folder can be used (it is created if missing); otherwise why not.
std::string CheckDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return "--data-dir: expected a folder, got an empty path";
    }
    // The error_code overloads keep file system trouble from throwing. If exists itself fails it
    // returns false, and the attempt to create the folder then reports the reason.
    std::error_code error;
    if (std::filesystem::exists(folder, error)) {
        return std::filesystem::is_directory(folder, error)
                   ? ""
                   : "--data-dir: " + folder.string() + " is not a folder";
    }
    std::filesystem::create_directories(folder, error);
    return error ? "--data-dir: cannot create " + folder.string() + ": " + error.message() : "";
}
} // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    // A reference, so the options bound below fill the result itself; `parsed` has to outlive the
    // call to parse.
    RunOptions& o = parsed.options;
    CLI::App app{"Loop Legion: take territory with your army.", "looplegion"};
    app.add_flag(
        "--headless", o.headless,
        "No window, GPU or audio device: a fixed frame time at the target frame rate, deterministic for a "
        "seed. Without --frames, --seconds or --script it runs 10 simulated seconds");
    app.add_option("--frames", o.frames, "Stop after this many frames (0 or more)");
    app.add_option("--seconds", o.seconds, "Stop after this many simulated (unscaled) seconds (0 or more)");
    app.add_option("--seed", o.seed, "Seed of the random stream")->capture_default_str();
    app.add_option("--data-dir", o.dataDir, "Folder for preferences, saves and event logs");
    app.add_option("--content-root", o.contentRoot, "Folder the Assets/ paths are relative to");
    // Set before the option is added, because capture_default_str reads the current value for the
    // help text.
    o.scene = DefaultScenePath();
    app.add_option("--scene", o.scene, "Scene file to load (content path)")->capture_default_str();
    app.add_option(
        "--script", o.script,
        "Scripted input (JSON steps: timed joystick axes, taps on UI elements by path, calls, waits)");
    app.add_option("--dump", o.dump, "Write a JSON snapshot of the observable state here at the end");
    app.add_option("--stats", o.stats,
                   "Write the time of every frame and of each of its parts here (CSV, milliseconds)");
    app.add_flag("--autoplay", o.autoplay,
                 "Let the built-in bot play the level by stick and taps, as a player would; a headless run "
                 "without --frames or --seconds ends 3 s after the level is won or lost");
    app.add_option("--record", o.record,
                   "Write what the player (or the bot) did here as a scenario script for --script");
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame here (needs a window)");
    app.add_option("--width", o.width, "Window width in screen pixels (1 to 16384)")->capture_default_str();
    app.add_option("--height", o.height, "Window height in screen pixels (1 to 16384)")
        ->capture_default_str();
    app.add_option("--memory-mb", o.memoryMb, "Pretend the device has this much memory (MiB, above 0)");
    // Read as text and converted after parsing, so that an unknown level gets the same style of
    // message as the other checks.
    std::string logLevel;
    app.add_option("--log-level", logLevel,
                   "Show log lines from this level up: error, warn, info or debug (default: warn headless, "
                   "info windowed)");
    try {
        // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help
        // would be refused as a usage error. app.exit prints the help and gives the exit code 0.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        parsed.exitCode = app.exit(help);
        return parsed;
    } catch (const CLI::ParseError& error) {
        return Refuse(parsed, error.what());
    }
    // Zero is allowed and differs from leaving the option out, which keeps `frames` empty.
    if (o.frames && (*o.frames < 0 || *o.frames > kMaxFrames)) {
        return Refuse(parsed, "--frames: expected 0 to " + std::to_string(kMaxFrames) + " (a week), got " +
                                  std::to_string(*o.frames));
    }
    // Written as a negated range so that NaN is refused too: every comparison with NaN is false,
    // so a plain "below 0 or above the limit" test would let it through.
    if (o.seconds && !(*o.seconds >= 0.0 && *o.seconds <= kMaxSeconds)) {
        return Refuse(parsed, "--seconds: expected 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) +
                                  " (a week), got " + std::to_string(*o.seconds));
    }
    if (o.dataDir) {
        // Once parsing succeeds, a folder given here exists, so later code need not create it.
        if (const std::string problem = CheckDataFolder(*o.dataDir); !problem.empty()) {
            return Refuse(parsed, problem);
        }
    }
    // Checked for headless runs as well. One side out of range is enough to refuse: 0x960 fails
    // although 960 is fine.
    if (o.width < 1 || o.width > kMaxSide || o.height < 1 || o.height > kMaxSide) {
        return Refuse(parsed, "--width and --height: expected 1 to 16384 pixels, got " +
                                  std::to_string(o.width) + "x" + std::to_string(o.height));
    }
    // Empty text leaves logLevel unset, so the default for headless or windowed runs applies.
    if (!logLevel.empty()) {
        o.logLevel = engine::ParseLogLevel(logLevel);
        if (!o.logLevel) {
            return Refuse(parsed,
                          "--log-level: expected error, warn, info or debug, got \"" + logLevel + "\"");
        }
    }
    if (o.memoryMb && *o.memoryMb <= 0) {
        return Refuse(parsed, "--memory-mb: expected more than 0, got " + std::to_string(*o.memoryMb));
    }
    return parsed;
}

} // namespace looplegion
