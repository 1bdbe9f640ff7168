#pragma once

#include <string>

namespace engine {

// Owns the ImGui context. Each frame BeginFrame opens ImGui's frame (the interface draws into its
// draw lists during LoopPhase::Render, between the renderer's begin and present systems) and
// EndFrame closes it, drawing it over the 3D scene when there is a window. Headless runs keep a
// context and fonts, so interface code behaves the same, but nothing is drawn.
class ImGuiLayer {
public:
    // With a window: also the SDL2 and OpenGL 3 backends (the GL context must be current).
    static bool Initialize(bool withWindow, std::string& error);
    static void Shutdown();
    static bool isInitialized();

    static void BeginFrame();
    static void EndFrame();
    // True between BeginFrame and EndFrame: ImGui calls are valid.
    static bool frameActive();
};

} // namespace engine
