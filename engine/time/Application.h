#pragma once

namespace engine {

// Process-wide application settings.
class Application {
public:
    // Frames per second the loop aims for; the headless clock advances 1/rate per frame.
    // Values <= 0 mean "as fast as possible" windowed and 60 headless.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // The rate the loop actually uses: targetFrameRate() or 60 when unset.
    static int effectiveFrameRate();

    static bool isHeadless();
    static void SetHeadless(bool headless);

    // Set when the loop should stop after the current frame.
    static bool quitRequested();
    static void Quit();
    static void ResetQuit();
};

} // namespace engine
