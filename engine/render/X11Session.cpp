#include "engine/render/X11Session.h"

#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine {

namespace {

std::function<void()>& LostCallback() {
    static std::function<void()> callback;
    return callback;
}

#if defined(SDL_VIDEO_DRIVER_X11)
Display* DisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    return info.info.x11.display;
}

// The window named by `property` on `owner`, if any.
bool ReadWindowProperty(Display* display, ::Window owner, Atom property, ::Window& value) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, owner, property, 0, 1, False, XA_WINDOW, &type, &format,
                                          &count, &remaining, &data);
    const bool found =
        status == Success && type == XA_WINDOW && format == 32 && count == 1 && data != nullptr;
    if (found) {
        value = *reinterpret_cast<::Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

int OnConnectionBroken(Display* /*display*/) {
    if (std::function<void()> lost = std::exchange(LostCallback(), nullptr)) {
        lost();
    }
    return 0;
}

// Returning from here (instead of Xlib's exit) leaves the display marked broken, so every later
// call on it returns at once.
void KeepRunning(Display* /*display*/, void* /*data*/) {
}

int& GlxFirstError() {
    static int first = -1;
    return first;
}

// A window destroyed from outside can show up as a failed request on it (a buffer swap on a
// drawable that is gone) before the connection breaks. Xlib's default handler would end the
// process from inside the swap; the game ends the run itself instead.
int OnRequestFailed(Display* /*display*/, XErrorEvent* error) {
    constexpr int kGlxBadDrawable = 2; // among GLX's own error codes
    const bool drawableGone =
        error->error_code == BadWindow || error->error_code == BadDrawable ||
        (GlxFirstError() >= 0 && error->error_code == GlxFirstError() + kGlxBadDrawable);
    if (drawableGone) {
        OnConnectionBroken(nullptr);
    }
    return 0;
}
#endif

} // namespace

bool X11Session::HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = DisplayOf(window);
    if (display == nullptr) {
        return true;
    }
    // A window manager names a window of its own on the root, and names it again on that window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    ::Window child = 0;
    ::Window again = 0;
    return check != 0 && ReadWindowProperty(display, DefaultRootWindow(display), check, child) &&
           ReadWindowProperty(display, child, check, again) && again == child;
#else
    (void)window;
    return true;
#endif
}

void X11Session::WatchConnection(SDL_Window* window, std::function<void()> lost) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = DisplayOf(window);
    if (display == nullptr) {
        return;
    }
    LostCallback() = std::move(lost);
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    GlxFirstError() = XQueryExtension(display, "GLX", &opcode, &firstEvent, &firstError) ? firstError : -1;
    XSetErrorHandler(&OnRequestFailed);
    XSetIOErrorHandler(&OnConnectionBroken);
    XSetIOErrorExitHandler(display, &KeepRunning, nullptr);
#else
    (void)window;
    (void)lost;
#endif
}

void X11Session::StopWatching() {
    LostCallback() = nullptr;
}

} // namespace engine
