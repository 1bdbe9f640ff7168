/*
 * Keeps the window's size, DPI scale and full-screen flag in one process-wide record; the setters
 * only store what they are told and change no window.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpiScale = 1.0f;
    bool fullScreen = false;
};

ScreenState& state() {
    static ScreenState screen;
    return screen;
}
} // namespace

int Screen::width() {
    return state().width;
}

int Screen::height() {
    return state().height;
}

float Screen::dpiScale() {
    return state().dpiScale;
}

bool Screen::fullScreen() {
    return state().fullScreen;
}

// At least 1 on each side, so an aspect ratio never divides by zero.
void Screen::SetSize(int width, int height) {
    state().width = std::max(width, 1);
    state().height = std::max(height, 1);
}

void Screen::SetDpiScale(float scale) {
    // The comparison is also false for NaN, which becomes 1 like zero and negative scales.
    state().dpiScale = scale > 0.0f ? scale : 1.0f;
}

void Screen::SetFullScreenState(bool fullScreen) {
    state().fullScreen = fullScreen;
}

void Screen::Reset() {
    state() = ScreenState{};
}

} // namespace engine
