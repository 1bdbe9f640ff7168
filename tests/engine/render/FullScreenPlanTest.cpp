/*
 * Checks the choice between a window, the system's full screen and a bare window covering the
 * display. It depends on what is wanted, whether a window manager runs, and whether the system's
 * mode was refused before.
 */
#include "engine/render/FullScreenPlan.h"

#include <gtest/gtest.h>

namespace {

using engine::FullScreenMode;
using engine::FullScreenPlan;

TEST(FullScreenPlanTest, TheSystemFullScreenOnlyWhereAWindowManagerTakesItUp) {
    struct Case {
        bool wanted;
        bool windowManager;
        bool desktopRefused;
        FullScreenMode mode;
    };
    // A refusal leads to the bare window even with a window manager running, so full screen is
    // still reached after the system's mode has failed.
    const Case cases[] = {
        {false, true, false, FullScreenMode::Windowed},
        {false, false, false, FullScreenMode::Windowed},
        {true, true, false, FullScreenMode::Desktop},
        // No one to act on the request: cover the display with a bare window instead.
        {true, false, false, FullScreenMode::Borderless},
        {true, true, true, FullScreenMode::Borderless},
        {true, false, true, FullScreenMode::Borderless},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FullScreenPlan::Choose(c.wanted, c.windowManager, c.desktopRefused), c.mode)
            << c.wanted << c.windowManager << c.desktopRefused;
    }
}

} // namespace
