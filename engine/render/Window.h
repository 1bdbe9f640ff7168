#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Loop Legion";
    int width = 540; // screen pixels
    int height = 960;
    bool vsync = true;
};

// The game's one SDL2 window with its OpenGL 3.3 core context (resizable, high-DPI aware). F11
// toggles full screen, remembered in the stored preferences: the system's full screen where a
// window manager runs, else a borderless window over the whole display. Keeps Screen's size, scale
// and full-screen state up to date. A window whose display goes away ends the application
// (Application::Quit) instead of the process. Process-wide; main thread only.
class Window {
public:
    using EventListener = std::function<void(const SDL_Event&)>;
    using ListenerId = uint64_t;

    // The stored preference that remembers full screen (1) or windowed (0).
    static constexpr const char* kFullScreenPreference = "Screen.FullScreen";

    // Opens the window and makes its context current. False, with nothing left open, when no
    // display can be used (also when SDL could only offer its display-less drivers and they were not
    // asked for through SDL_VIDEODRIVER) or OpenGL 3.3 is missing.
    static bool Open(const WindowOptions& options, std::string& error);
    static void Close();
    static bool isOpen();
    // The display connection broke: nothing is drawn any more and the application is quitting.
    static bool lost();
    static SDL_Window* handle();
    static void* glContext();

    // Drains SDL's event queue: a quit request ends the application, size changes reach Screen, F11
    // toggles full screen; then every event goes to the listeners in the order they were added.
    static void PollEvents();
    static ListenerId AddEventListener(EventListener listener);
    static void RemoveEventListener(ListenerId id);

    // Stored as the preference only when the switch could be made.
    static void SetFullScreen(bool fullScreen);
    static void ToggleFullScreen();
    static void SetVSync(bool vsync);
    static void SwapBuffers();

    // Framebuffer size in pixels (larger than Screen's on high-DPI displays).
    static int drawableWidth();
    static int drawableHeight();
};

} // namespace engine
