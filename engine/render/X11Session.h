#pragma once

#include <functional>

struct SDL_Window;

namespace engine {

// What the game needs to know of the X server behind an SDL window; on other video drivers the
// answers are those of a desktop with a window manager and a connection that does not break.
class X11Session {
public:
    // Whether a window manager runs on the window's display (it announces itself on the root).
    static bool HasWindowManager(SDL_Window* window);
    // Calls `lost` once if the connection to the display breaks (the server went away, or the
    // window was killed from outside) instead of letting Xlib end the process on the spot. Later
    // calls on the broken connection return at once; the caller must stop drawing.
    static void WatchConnection(SDL_Window* window, std::function<void()> lost);
    static void StopWatching();
};

} // namespace engine
