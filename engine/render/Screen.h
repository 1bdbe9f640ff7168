#pragma once

namespace engine {

// The size of the game's screen in screen pixels (the coordinates the UI, ImGui and
// Camera::WorldToScreenPoint use; origin bottom-left for the camera, top-left for ImGui).
// Headless runs keep the portrait default; the window sets it on creation and resize.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    // Framebuffer pixels per screen pixel (2 on a typical high-DPI display); 1 headless.
    static float dpiScale();
    static bool fullScreen();

    // The window's side: called on creation, resize and display changes. Sizes below 1 become 1.
    static void SetSize(int width, int height);
    static void SetDpiScale(float scale);
    static void SetFullScreenState(bool fullScreen);
    // Back to 540x960, scale 1, windowed (tests).
    static void Reset();
};

} // namespace engine
