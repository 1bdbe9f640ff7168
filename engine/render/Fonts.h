#pragma once

#include <vector>

struct ImFont;

namespace engine {

// The interface's fonts (DejaVu Sans and Sans Bold from fonts-dejavu-core), baked into ImGui's
// atlas at a few sizes and at the display's pixel density so text stays crisp on high-DPI screens.
// Draw with ImDrawList::AddText(font, size, ...) at any size; the nearest larger baked size is
// used. Font pointers stay valid until Shutdown.
class Fonts {
public:
    static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Screen-pixel sizes baked for each weight.
    static const std::vector<float>& bakedSizes();

    // Fills the current ImGui context's atlas (call before its first frame). Missing font files
    // are reported and replaced by ImGui's built-in font. With a window, an atlas not found in the
    // cache is rasterised on a thread of its own while start-up goes on; nothing may read the atlas
    // or allocate through ImGui until Finish, which Get, frames and Shutdown call first.
    static void Build(float dpiScale);
    // Waits for the atlas being rasterised (and keeps it in the cache).
    static void Finish();
    // True from a Build that rasterises on a thread until Finish.
    static bool rasterising();
    // The baked font to draw text of `size` screen pixels with; null before Build.
    static ImFont* Get(float size, bool bold = false);
    // True when the DejaVu files were missing and every size is ImGui's built-in font.
    static bool usingFallback();
    static void Shutdown();
};

} // namespace engine
