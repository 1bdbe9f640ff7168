/*
 * Runs the process's single SDL window and its OpenGL context through one shared state record.
 * Open starts video, creates the window and context, checks the GL version and then applies the
 * stored full-screen choice; a failure after video has started goes through Fail, which closes
 * whatever exists. UpdateScreen copies sizes and the full-screen flag into Screen after each
 * change, and ApplyFullScreen compares requests against that flag. A broken display connection
 * only sets a flag from the X11 callback; PollEvents later reports it and quits, and Close then
 * drops the handles without calling SDL on them.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/FullScreenPlan.h"
#include "engine/render/Screen.h"
#include "engine/render/X11Session.h"
#include "engine/time/Application.h"

namespace engine {

namespace {
// Outlives individual windows: Close resets the handles and flags but leaves the listeners, their
// id counter and the last drawable size in place.
struct WindowState {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::vector<std::pair<Window::ListenerId, Window::EventListener>> listeners;
    // The last id given out. It is raised before use, so ids start at 1 and 0 is never handed out.
    Window::ListenerId nextListener = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    bool borderless = false; // full screen as a bare window over the display
    ScreenArea windowedArea; // where the window was before it went full screen
    bool lost = false;       // the display connection broke: nothing more may be asked of it
    // Keeps the warning and the quit request to one per loss, however often events are polled
    // afterwards.
    bool lossReported = false;
};

WindowState& state() {
    static WindowState window;
    return window;
}

// Without an X or Wayland display (and no driver chosen through SDL_VIDEODRIVER) there is nothing to
// open a window on; asking SDL anyway only makes its probes print noise.
bool NoDisplayToTry() {
    return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
           std::getenv("SDL_VIDEODRIVER") == nullptr;
}

// SDL falls back to drivers that draw nowhere when there is no display; a game window there is
// no window at all unless someone asked for it (SDL_VIDEODRIVER=offscreen for GPU tests).
bool DisplaylessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        // SDL returns no name while no video driver is initialised.
        return true;
    }
    const std::string_view name(driver);
    return (name == "offscreen" || name == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr;
}

// Needs an open window. The scale is the ratio of the two widths: 1080 framebuffer pixels over 540
// screen pixels gives 2. A borderless window has no SDL full-screen flag, so s.borderless must be
// up to date before this runs.
void UpdateScreen() {
    WindowState& s = state();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(s.window, &width, &height);
    SDL_GL_GetDrawableSize(s.window, &s.drawableWidth, &s.drawableHeight);
    Screen::SetSize(width, height);
    Screen::SetDpiScale(width > 0 ? static_cast<float>(s.drawableWidth) / static_cast<float>(width) : 1.0f);
    Screen::SetFullScreenState(s.borderless || (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) != 0);
}

ScreenArea WindowArea(SDL_Window* window) {
    ScreenArea area;
    SDL_GetWindowPosition(window, &area.x, &area.y);
    SDL_GetWindowSize(window, &area.width, &area.height);
    return area;
}

// Switches the window without touching the stored preference; false when it could not be done.
bool ApplyFullScreen(bool fullScreen) {
    WindowState& s = state();
    // Screen holds the current state for both kinds of full screen, so a request for the present
    // state does nothing and counts as success.
    if (fullScreen == Screen::fullScreen()) {
        return true;
    }
    if (!fullScreen) {
        if (s.borderless) {
            s.borderless = false;
            SDL_SetWindowBordered(s.window, SDL_TRUE);
            SDL_SetWindowSize(s.window, s.windowedArea.width, s.windowedArea.height);
            SDL_SetWindowPosition(s.window, s.windowedArea.x, s.windowedArea.y);
        } else if (SDL_SetWindowFullscreen(s.window, 0) != 0) {
            Log::Warning(std::string("Cannot leave full screen: ") + SDL_GetError());
            return false;
        }
        UpdateScreen();
        return true;
    }
    // Saved before anything changes, since the borderless way back restores this position and size
    // by hand.
    s.windowedArea = WindowArea(s.window);
    const bool windowManager = X11Session::HasWindowManager(s.window);
    FullScreenMode mode = FullScreenPlan::Choose(true, windowManager, false);
    if (mode == FullScreenMode::Desktop &&
        SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("No system full screen (") + SDL_GetError() +
                     "); covering the display instead");
        // The last argument now says that the desktop mode has failed, so the plan can pick
        // another mode.
        mode = FullScreenPlan::Choose(true, windowManager, true);
    }
    if (mode == FullScreenMode::Borderless) {
        SDL_Rect display{};
        // SDL gives a negative index on failure; display 0 is used then. The bounds are fetched
        // before the window is touched, so a failure here leaves its border, place and size alone.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(s.window), 0), &display) != 0) {
            Log::Warning(std::string("Cannot switch full screen: ") + SDL_GetError());
            return false;
        }
        SDL_SetWindowBordered(s.window, SDL_FALSE);
        SDL_SetWindowPosition(s.window, display.x, display.y);
        SDL_SetWindowSize(s.window, display.w, display.h);
        s.borderless = true;
    }
    UpdateScreen();
    return true;
}

// The message is built before the call, so an SDL_GetError text in it is already copied when Close
// makes further SDL calls.
bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    Window::Close();
    return false;
}
} // namespace

// With a window already open this succeeds at once and ignores the new options.
bool Window::Open(const WindowOptions& options, std::string& error) {
    if (isOpen()) {
        return true;
    }
    constexpr const char* kNoDisplay = "no display (set DISPLAY, or run under xvfb-run)";
    if (NoDisplayToTry()) {
        error = kNoDisplay;
        return false;
    }
    WindowState& s = state();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Set before the checks below, so that Close, reached through Fail, shuts the video subsystem
    // down again.
    s.videoStarted = true;
    if (DisplaylessDriver()) {
        return Fail(error, kNoDisplay);
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(options.width, 1), std::max(options.height, 1), flags);
    if (s.window == nullptr) {
        return Fail(error, std::string("cannot open a window: ") + SDL_GetError());
    }
    s.context = SDL_GL_CreateContext(s.window);
    if (s.context == nullptr) {
        return Fail(error, std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    }
    // The version is major times 10 plus minor, so 3.3 reads as 33 and 3.1 would be reported from
    // 31 / 10 and 31 % 10. The query needs a current context, which SDL_GL_CreateContext has just
    // provided.
    if (epoxy_gl_version() < 33) {
        return Fail(error, "OpenGL 3.3 is needed, the driver offers " +
                               std::to_string(epoxy_gl_version() / 10) + "." +
                               std::to_string(epoxy_gl_version() % 10));
    }
    SetVSync(options.vsync);
    // The callback can run in the middle of an Xlib call, so it only sets a flag; PollEvents and
    // Close act on it later.
    X11Session::WatchConnection(s.window, [] { state().lost = true; });
    UpdateScreen();
    // Full screen only once the window exists, so that it can be done the way this desktop allows.
    if (PlayerPrefs::GetInt(kFullScreenPreference, 0) != 0) {
        // The result is ignored: if the switch fails, the game starts windowed and the stored
        // preference stays as it was.
        ApplyFullScreen(true);
    }
    return true;
}

// Each handle is checked before release, so this also cleans up a half-finished Open, and a second
// call finds nothing left to release. The context goes before its window, and both go before the
// video subsystem.
void Window::Close() {
    WindowState& s = state();
    X11Session::StopWatching();
    if (s.lost) {
        // Every call would go to a dead display, so the window and its context are only forgotten.
        s.window = nullptr;
        s.context = nullptr;
        s.videoStarted = false;
        s.borderless = false;
        s.lost = false;
        s.lossReported = false;
        Screen::SetFullScreenState(false);
        return;
    }
    s.borderless = false;
    Screen::SetFullScreenState(false);
    if (s.context != nullptr) {
        SDL_GL_DeleteContext(s.context);
        s.context = nullptr;
    }
    if (s.window != nullptr) {
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
    }
    if (s.videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s.videoStarted = false;
    }
}

bool Window::isOpen() {
    return state().window != nullptr;
}

bool Window::lost() {
    return state().lost;
}

SDL_Window* Window::handle() {
    return state().window;
}

void* Window::glContext() {
    return state().context;
}

void Window::PollEvents() {
    WindowState& s = state();
    SDL_Event event;
    // The flag is tested before every poll, because handling the previous event may have broken
    // the connection.
    while (!s.lost && SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT && s.window != nullptr &&
                   (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            // Screen is updated before the listeners run, so they already see the new size.
            UpdateScreen();
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            // Key repeats are filtered out above, so holding F11 toggles once.
            ToggleFullScreen();
        }
        // Copy: a listener may add or remove listeners.
        const auto listeners = s.listeners;
        // Walking the copy means that a listener removed during this event may still be called for
        // it, and one added now first hears the next event.
        for (const auto& [id, listener] : listeners) {
            listener(event);
        }
    }
    if (s.lost && !s.lossReported) {
        s.lossReported = true;
        Log::Warning("The window was lost (its display went away); the game ends");
        Application::Quit();
    }
}

Window::ListenerId Window::AddEventListener(EventListener listener) {
    WindowState& s = state();
    const ListenerId id = ++s.nextListener;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Window::RemoveEventListener(ListenerId id) {
    std::erase_if(state().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Window::SetFullScreen(bool fullScreen) {
    WindowState& s = state();
    if (s.window == nullptr || s.lost) {
        return;
    }
    if (ApplyFullScreen(fullScreen)) {
        PlayerPrefs::SetInt(kFullScreenPreference, fullScreen ? 1 : 0);
    }
}

void Window::ToggleFullScreen() {
    if (isOpen()) {
        SetFullScreen(!Screen::fullScreen());
    }
}

// Acts on the current GL context, so one must exist. SDL returns 0 on success; -1 asks for
// adaptive sync, 1 for plain sync and 0 for none.
void Window::SetVSync(bool vsync) {
    // Adaptive sync first; drivers without it take plain sync, and some only refuse (Xvfb).
    if (vsync && SDL_GL_SetSwapInterval(-1) == 0) {
        return;
    }
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

void Window::SwapBuffers() {
    if (state().window != nullptr && !state().lost) {
        SDL_GL_SwapWindow(state().window);
    }
}

// Stays 0 until a window has first been measured, and keeps the last size after Close.
int Window::drawableWidth() {
    return state().drawableWidth;
}

int Window::drawableHeight() {
    return state().drawableHeight;
}

} // namespace engine
