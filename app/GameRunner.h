#pragma once

#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/FrameStatsFile.h"
#include "app/InputRecorder.h"
#include "app/ScenarioRunner.h"

namespace looplegion {

// The outcome of a run: exit status 0, or non-zero with a one-line reason.
struct RunResult {
    int exitCode = 0;
    std::string message;
};

// One run of the game: start-up, the windowed loop (steady clock, frame limiter) or the headless
// loop (virtual clock, 1/target-rate per frame), scripted input, then the screenshot and dump.
class GameRunner {
public:
    static constexpr int kRuntimeFailure = 1;

    explicit GameRunner(RunOptions options) : options_(std::move(options)) {}
    RunResult Run();

private:
    bool Start(std::string& error);
    void Loop();
    // Closes the start-up timings once the first frame has run (before any frame-limiter wait).
    void MarkFirstFrame();
    bool Done() const;
    bool LastFrameNext() const;
    RunResult Finish();
    void Shutdown();

    RunOptions options_;
    std::unique_ptr<ScenarioRunner> scenario_;
    std::unique_ptr<FrameStatsFile> stats_;
    StartupTimings startup_;
    std::unique_ptr<Autoplay> bot_;
    std::unique_ptr<InputRecorder> recorder_;
    double lastFrameTime_ = 0.0;
    double frameSeconds_ = 0.0;
};

} // namespace looplegion
