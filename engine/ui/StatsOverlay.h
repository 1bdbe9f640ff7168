#pragma once

namespace engine {

// The frame-time readout (F2): a small corner window with the whole frame, the simulation, the
// rendering and the scene's draw calls, each as the last frame and the average and worst of the
// last second of frames.
class StatsOverlay {
public:
    static bool visible();
    static void SetVisible(bool visible);
    static void Toggle() { SetVisible(!visible()); }
    // Takes the last frame's figures and, when visible, draws the window; needs a live ImGui frame.
    static void Draw();
};

} // namespace engine
