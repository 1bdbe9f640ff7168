#pragma once

namespace engine {

// A rectangle in the desktop's screen coordinates.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// How the window covers its display when full screen is asked for.
enum class FullScreenMode {
    Windowed,
    Desktop,    // the system's full screen at the desktop's resolution (needs a window manager)
    Borderless, // a window without decoration placed over the whole display
};

// The display-free half of going full screen: which mode to ask for. Without a window manager
// nobody acts on a full-screen request; the window would keep its size while the picture is drawn
// at the display's, showing only a corner.
struct FullScreenPlan {
    // `desktopRefused`: the system refused its own full screen, so the borderless window is the
    // way left.
    static FullScreenMode Choose(bool wanted, bool windowManager, bool desktopRefused);
};

} // namespace engine
