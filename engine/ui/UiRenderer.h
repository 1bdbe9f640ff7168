#pragma once

namespace engine {

// The interface's Render-phase pass: lays the canvases out, places off-screen indicators and,
// inside a live ImGui frame of a windowed run, draws every canvas into the background draw list (so ImGui
// windows stay on top) followed by the inspector.
class UiRenderer {
public:
    static void Render();
};

} // namespace engine
