/*
 * Keeps the process-wide settings in one function-local static, built on first use: RunFrames
 * takes its step from the frame rate and checks the quit flag before each frame.
 */
#include "engine/time/Application.h"

namespace engine {

namespace {

constexpr int kDefaultFrameRate = 60;

struct ApplicationState {
    int targetFrameRate = kDefaultFrameRate;
    bool headless = false;
    bool quit = false;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

} // namespace

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
int Application::effectiveFrameRate() {
    // A target of 0 or -5 gives 60, so callers can divide by the result.
    return State().targetFrameRate > 0 ? State().targetFrameRate : kDefaultFrameRate;
}
bool Application::isHeadless() {
    return State().headless;
}
void Application::SetHeadless(bool headless) {
    State().headless = headless;
}
bool Application::quitRequested() {
    return State().quit;
}
void Application::Quit() {
    State().quit = true;
}
void Application::ResetQuit() {
    State().quit = false;
}

} // namespace engine
