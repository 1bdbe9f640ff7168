#pragma once

namespace engine {

// The developer inspector (F1): an ImGui window with the running scenes' hierarchy and the
// selected object's components, every registered field editable live through its JSON form.
class Inspector {
public:
    static bool visible();
    static void SetVisible(bool visible);
    static void Toggle() { SetVisible(!visible()); }
    // Draws the window when visible; needs a live ImGui frame.
    static void Draw();
};

} // namespace engine
