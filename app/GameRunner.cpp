/*
 * Drives one run from start-up to exit code. Run calls Start, Loop, Finish and Shutdown in that
 * order; a failed Start goes straight to Shutdown and returns its reason. Start hangs input,
 * script, bot, recorder and play statistics on the player loop as systems, whose order numbers
 * decide who acts first in a frame, so Loop just runs frames until Done. LastFrameNext predicts
 * Done one frame ahead, because a screenshot is requested before its frame runs; the two must
 * agree on the limits. Start can switch options_.headless on, and later code relies on that
 * updated value.
 */
#include "app/GameRunner.h"

#include <chrono>
#include <iostream>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/debug/StateDump.h"
#include "engine/render/FrameLimiter.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"

#include "app/Bootstrap.h"
#include "app/PlayStatsSection.h"

namespace looplegion {

namespace {
constexpr int kUsageError = 2;
// Input edges reset before the window's events arrive (render.events runs at FrameStart -1000).
constexpr int kInputBeginOrder = -1100;
// Scripted steps run after the window's events and before the interface routes pointers.
constexpr int kScenarioOrder = -900;
// A windowed run with a screenshot and nothing else to end it stops after this many frames.
constexpr int kScreenshotFrames = 60;
// Summed frame times can land just under a limit: ten steps of 0.1 add up to slightly less than
// 1.0 in doubles. The slack keeps that from costing an extra frame.
constexpr double kTimeSlack = 1e-6;
// The recorder reads the stick once the interface has routed the frame's pointers (ui.input, 10).
constexpr int kRecorderOrder = 20;
// A headless bot run stops this long after the level is won or lost, or at the time limit.
constexpr double kAutoplayAfterEnd = 3.0;
constexpr double kAutoplayLimit = 1800.0;

// stats.csv -> stats-startup.csv, next to it.
std::filesystem::path StartupFile(const std::filesystem::path& stats) {
    std::filesystem::path file = stats;
    file.replace_filename(stats.stem().string() + "-startup" + stats.extension().string());
    return file;
}
} // namespace

RunResult GameRunner::Run() {
    // Refused before Start, so there is nothing to shut down yet.
    if (options_.headless && options_.screenshot) {
        return {kUsageError, "--screenshot needs a window; drop --headless (under no display use xvfb-run)"};
    }
    std::string error;
    if (!Start(error)) {
        // Start can stop at any of its steps, for example on a bad script before graphics or audio
        // exist, so Shutdown has to cope with parts that were never initialised.
        Shutdown();
        return {kRuntimeFailure, error};
    }
    Loop();
    // Must come before Shutdown: the dump and the summary line read the live scene.
    RunResult result = Finish();
    Shutdown();
    return result;
}

bool GameRunner::Start(std::string& error) {
    if (options_.script) {
        std::optional<ScenarioScript> script = ScenarioScript::Load(*options_.script, error);
        if (!script) {
            return false;
        }
        scenario_ = std::make_unique<ScenarioRunner>(std::move(*script));
    }
    // Opened before the slow steps, so that an unwritable path ends the run early.
    if (options_.stats) {
        stats_ = std::make_unique<FrameStatsFile>();
        if (!stats_->Open(*options_.stats, error)) {
            return false;
        }
    }
    startup_.Mark("command line and script");
    Bootstrap::Prepare(options_);
    startup_.Mark("registration");
    engine::GraphicsOptions graphics;
    graphics.width = options_.width;
    graphics.height = options_.height;
    graphics.headless = options_.headless;
    // Without a window the run carries on headless, unless a screenshot was asked for, which only
    // a window can give. The switch has to reach options_, Application and the graphics options
    // alike.
    if (!options_.headless && !engine::Graphics::Initialize(graphics, error)) {
        if (options_.screenshot) {
            error = "cannot take a screenshot: " + error;
            return false;
        }
        std::cerr << "looplegion: " << error << "; running headless\n";
        options_.headless = true;
        engine::Application::SetHeadless(true);
        graphics.headless = true;
    }
    // Serves both a run that asked for headless and one that has just fallen back to it.
    if (options_.headless && !engine::Graphics::Initialize(graphics, error)) {
        return false;
    }
    startup_.Mark(options_.headless ? "interface fonts" : "window renderer and fonts");
    // Headless runs feed tests and tools: only what may need a look.
    engine::Log::SetLevel(
        options_.logLevel.value_or(options_.headless ? engine::LogLevel::Warning : engine::LogLevel::Info));
    engine::AudioSystem::Initialise(!options_.headless);
    startup_.Mark("audio");
    engine::PlayerLoop::AddSystem(engine::LoopPhase::FrameStart, kInputBeginOrder, "input.begin",
                                  engine::Input::BeginFrame);
    // Only a windowed run gets real time; a headless one keeps the loop's own clock, so its frame
    // times do not depend on the machine's speed.
    if (engine::Graphics::hasWindow()) {
        engine::Window::AddEventListener(engine::Input::HandleSdlEvent);
        engine::PlayerLoop::SetClock(std::make_shared<engine::SteadyClock>());
    }
    if (scenario_) {
        // This lambda and the ones below hold a pointer to the runner, so the runner must outlive
        // the last frame that runs them.
        engine::PlayerLoop::AddSystem(engine::LoopPhase::FrameStart, kScenarioOrder, "scenario", [this] {
            if (!scenario_->Advance(engine::Time::unscaledTimeAsDouble())) {
                engine::Application::Quit();
            }
        });
    }
    if (options_.autoplay && scenario_) {
        error = "--autoplay and --script both drive the stick; give one of them";
        return false;
    }
    // The statistics live in a process-wide object, so counts from an earlier run in the same
    // process would carry over without this.
    ResetPlayStats();
    engine::PlayerLoop::AddSystem(engine::LoopPhase::EndOfFrame, 0, "play stats", ObservePlay);
    if (options_.record) {
        recorder_ = std::make_unique<InputRecorder>(*options_.record);
        engine::PlayerLoop::AddSystem(engine::LoopPhase::FrameStart, kRecorderOrder, "recorder", [this] {
            // Kept for Finish, which closes the recording with a mark at the last recorded frame's
            // time.
            lastFrameTime_ = engine::Time::unscaledTimeAsDouble();
            recorder_->Frame(lastFrameTime_);
        });
    }
    if (options_.autoplay) {
        Autoplay::TapListener onTap;
        // The bot runs at -900 and the recorder at 20 in the same phase, so a bot tap is reported
        // before the recorder looks at that frame's pointer events.
        if (recorder_) {
            onTap = [this](double now, const std::string& path) { recorder_->Tapped(now, path); };
        }
        bot_ = std::make_unique<Autoplay>(std::move(onTap));
        engine::PlayerLoop::AddSystem(engine::LoopPhase::FrameStart, kScenarioOrder, "autoplay",
                                      [this] { bot_->Frame(engine::Time::unscaledTimeAsDouble()); });
    }
    if (!Bootstrap::LoadScene(options_, error)) {
        error = "cannot load " + options_.scene + ": " + error;
        return false;
    }
    const engine::SceneManager::LoadTimings load = engine::SceneManager::lastLoadTimings();
    // Splits one load call into two steps. If it took 2.0 s and the last 0.5 s were waking, this
    // step closes 0.5 s ago with 1.5 s, and the next mark gets the 0.5 s.
    startup_.Mark("scene file", load.wakeSeconds);
    startup_.Mark("scene wake");
    return true;
}

void GameRunner::Loop() {
    engine::FrameLimiter limiter(engine::PlayerLoop::clock());
    while (!Done()) {
        // Asked for before the frame runs, and possibly on several frames in a row when the
        // prediction is early.
        if (options_.screenshot && LastFrameNext()) {
            engine::Graphics::RequestScreenshot(*options_.screenshot);
        }
        double waited = 0.0;
        if (options_.headless) {
            engine::PlayerLoop::RunFrames(1);
            MarkFirstFrame();
        } else {
            engine::PlayerLoop::RunFrame();
            MarkFirstFrame();
            // Timed around the limiter alone, so the wait column stays apart from the frame's own
            // work. Headless frames never wait and record 0.
            const auto before = std::chrono::steady_clock::now();
            limiter.Wait(engine::Application::targetFrameRate());
            waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        }
        if (stats_) {
            stats_->Record(waited);
        }
    }
}

void GameRunner::MarkFirstFrame() {
    // The count is 1 only after the first frame, so the file is written once.
    if (engine::Time::frameCount() != 1) {
        return;
    }
    startup_.Mark("first frame");
    // A failure here is only reported; the run goes on and its exit code does not change.
    if (stats_ && !startup_.Write(StartupFile(*options_.stats))) {
        std::cerr << "looplegion: cannot write " << StartupFile(*options_.stats).string() << '\n';
    }
}

// The first matching rule decides. A quit or a failed script always ends the run; then explicit
// limits replace every default below, and with both given the earlier one wins.
bool GameRunner::Done() const {
    if (engine::Application::quitRequested() || (scenario_ && scenario_->failed())) {
        return true;
    }
    const int frame = engine::Time::frameCount();
    const double now = engine::Time::unscaledTimeAsDouble();
    if (options_.frames || options_.seconds) {
        return (options_.frames && frame >= *options_.frames) ||
               (options_.seconds && now >= *options_.seconds - kTimeSlack);
    }
    if (scenario_) {
        // A windowed script without a screenshot leaves the game open after its last step, until
        // something asks to quit.
        return (options_.headless || options_.screenshot) && scenario_->finished();
    }
    if (bot_ && options_.headless) {
        const std::optional<double> ended = PlayEndedAt();
        // A level won at 100 s ends the run at 103 s; one that is never decided ends at 1800 s.
        return (ended && now >= *ended + kAutoplayAfterEnd - kTimeSlack) || now >= kAutoplayLimit - kTimeSlack;
    }
    if (options_.headless) {
        return now >= RunOptions::kDefaultHeadlessSeconds - kTimeSlack;
    }
    return options_.screenshot && frame >= kScreenshotFrames;
}

bool GameRunner::LastFrameNext() const {
    const int frame = engine::Time::frameCount();
    const double now = engine::Time::unscaledTimeAsDouble();
    // Windowed frames vary: guess from the last one. Guessing early only means the picture is
    // taken again on the following frames.
    const double step = options_.headless || frame == 0 ? 1.0 / engine::Application::effectiveFrameRate()
                                                        : engine::Time::unscaledDeltaTime();
    // With a limit of 10 frames this turns true at frame 9, just before the tenth runs.
    if (options_.frames && frame + 1 >= *options_.frames) {
        return true;
    }
    // With a limit of 10 s, a time of 9.99 and a step of 0.016 reach 10.006, so the coming frame
    // counts as the last.
    if (options_.seconds && now + step >= *options_.seconds - kTimeSlack) {
        return true;
    }
    if (!options_.frames && !options_.seconds) {
        return scenario_ ? now + step >= scenario_->script().endTime() - kTimeSlack
                         : frame + 1 >= kScreenshotFrames;
    }
    return false;
}

// Keeps the first failure as the result.
RunResult GameRunner::Finish() {
    RunResult result;
    if (scenario_ && scenario_->failed()) {
        result = {kRuntimeFailure, scenario_->error()};
    } else if (options_.screenshot && !engine::Graphics::screenshotError().empty()) {
        result = {kRuntimeFailure, engine::Graphics::screenshotError()};
    } else if (options_.screenshot &&
               (engine::Graphics::screenshotPending() || engine::Time::frameCount() == 0)) {
        // Covers a picture still waiting to be taken and a run that ended before any frame.
        result = {kRuntimeFailure, "the run ended before the screenshot was taken"};
    }
    std::string error;
    // Here and below the write stands before the exit code test, so the stats, recording and dump
    // still go out after an earlier failure.
    if (stats_ && !stats_->Flush() && result.exitCode == 0) {
        result = {kRuntimeFailure, "writing the stats file " + options_.stats->string() + " failed"};
    }
    if (recorder_ && !recorder_->Write(lastFrameTime_, error) && result.exitCode == 0) {
        result = {kRuntimeFailure, error};
    }
    if (options_.dump && !engine::StateDump::WriteFile(*options_.dump, error) && result.exitCode == 0) {
        result = {kRuntimeFailure, error};
    }
    if (options_.headless && result.exitCode == 0) {
        const engine::Scene* scene = engine::SceneManager::activeScene();
        std::cout << "Loop Legion (headless): " << scene->name() << ", " << engine::Time::frameCount()
                  << " frames, " << engine::Time::unscaledTime() << " s simulated, " << scene->objectCount()
                  << " objects\n";
    }
    return result;
}

void GameRunner::Shutdown() {
    // Everything goes while the object table still stands; left to static destruction, the order
    // between the engine's process-wide tables is not defined.
    engine::PlayerLoop::ResetState();
    engine::AssetDatabase::UnloadAll();
    engine::AudioSystem::Shutdown();
    engine::Graphics::Shutdown();
}

} // namespace looplegion
