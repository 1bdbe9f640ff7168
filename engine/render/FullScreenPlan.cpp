/*
 * Stateless choice of window mode; `desktopRefused` matters only when full screen is wanted under
 * a window manager.
 */
#include "engine/render/FullScreenPlan.h"

namespace engine {

FullScreenMode FullScreenPlan::Choose(bool wanted, bool windowManager, bool desktopRefused) {
    if (!wanted) {
        return FullScreenMode::Windowed;
    }
    return windowManager && !desktopRefused ? FullScreenMode::Desktop : FullScreenMode::Borderless;
}

} // namespace engine
