#pragma once

#include <filesystem>
#include <string>

#include "engine/render/GLSceneRenderer.h"

namespace engine {

struct GraphicsOptions {
    // No window, no GL context: ImGui gets a context and fonts, nothing is drawn.
    bool headless = true;
    std::string title = "Loop Legion";
    int width = 540; // screen pixels
    int height = 960;
    bool vsync = true;
    // Multisampling of the 3D scene: 0 or 1 for none; kAutoSamples for 4 on a GPU and none on a
    // software renderer, where it would cost more than the rest of the frame.
    static constexpr int kAutoSamples = -1;
    int samples = kAutoSamples;
};

// The render module's front: opens the window, the GL renderer and ImGui (or, headless, only
// ImGui) and hooks them into the frame loop:
//   FrameStart -1000  window events
//   Render -100       ImGui frame begins
//   Render 0          3D scene (every enabled camera)
//   Render 1000       ImGui drawn, screenshot taken, buffers swapped
// The interface draws between, at Render 100. Process-wide; main thread only.
class Graphics {
public:
    static constexpr int kEventsOrder = -1000;
    static constexpr int kBeginOrder = -100;
    static constexpr int kSceneOrder = 0;
    static constexpr int kPresentOrder = 1000;

    // False, with nothing left open, when the window or the renderer cannot start (`error` says
    // why: a missing display, an old OpenGL, a shader the driver rejects).
    static bool Initialize(const GraphicsOptions& options, std::string& error);
    static void Shutdown();
    static bool isInitialized();
    static bool hasWindow();

    // Writes the next presented frame (3D scene and interface) to a PNG; needs a window.
    static void RequestScreenshot(std::filesystem::path file);
    // Whether the requested picture was written; with `error` when it failed.
    static bool screenshotPending();
    static const std::string& screenshotError();

    // Draws one frame outside the loop (benchmarks): scene, then present.
    static void DrawFrameNow();
    static const RenderStats& lastFrameStats();
};

} // namespace engine
