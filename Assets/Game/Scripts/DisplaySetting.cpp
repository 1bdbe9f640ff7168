/*
 * Keeps the display choices in PlayerPrefs and applies them to the window, the frame limiter and
 * the camera shake. The getters read the preferences on each call, so no second copy can drift
 * apart from them. Start applies the stored choices, fills the toggles and then attaches
 * listeners; from there a toggle calls its setter, which stores the value and applies it.
 */
#include "Assets/Game/Scripts/DisplaySetting.h"

#include <algorithm>

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/time/Application.h"

#include "Assets/Game/Scripts/StressReceiver.h"

bool DisplaySetting::FullScreen() {
    return engine::PlayerPrefs::GetInt(engine::Window::kFullScreenPreference, 0) != 0;
}

bool DisplaySetting::VSync() {
    return engine::PlayerPrefs::GetInt(kVSyncPreference, 1) != 0;
}

// The first option is the default, and an empty list gives 0. With options 60 and 120, a stored
// 120 is returned, while a stored 90 gives 60.
int DisplaySetting::FrameRateCap(const std::vector<int>& options) {
    const int fallback = options.empty() ? 0 : options.front();
    const int stored = engine::PlayerPrefs::GetInt(kFrameRatePreference, fallback);
    // A stored cap that is not one of the choices (an edited file) falls back to the default.
    return std::find(options.begin(), options.end(), stored) != options.end() ? stored : fallback;
}

bool DisplaySetting::ReducedShake() {
    return engine::PlayerPrefs::GetInt(kReducedShakePreference, 0) != 0;
}

void DisplaySetting::Start() {
    if (engine::Window::isOpen()) {
        // Compared first, so a window already in the wanted mode is not switched again.
        if (engine::Screen::fullScreen() != FullScreen()) {
            engine::Window::SetFullScreen(FullScreen());
        }
        engine::Window::SetVSync(VSync());
    }
    ApplyFrameRate(FrameRateCap(frameRateOptions));
    StressReceiver::ShakeScale = ReducedShake() ? kReducedShakeScale : 1.0f;
    ShowToggles();
    const auto listen = [this](engine::Toggle& toggle, void (DisplaySetting::*set)(bool)) {
        // The listener holds a Ref and checks it, so a call that comes after this object is gone
        // does nothing. The connection is kept for OnDestroy to cut.
        connections_.push_back(
            toggle.onValueChanged.AddListener([self = engine::Ref<DisplaySetting>(this), set](bool value) {
                if (self) {
                    (self.get()->*set)(value);
                }
            }));
    };
    listen(*fullScreenToggle, &DisplaySetting::SetFullScreen);
    listen(*vsyncToggle, &DisplaySetting::SetVSync);
    listen(*reducedShakeToggle, &DisplaySetting::SetReducedShake);
}

void DisplaySetting::OnDestroy() {
    for (engine::Connection& connection : connections_) {
        connection.Disconnect();
    }
}

void DisplaySetting::Update() {
    if (isOpen()) {
        // Picks up preferences changed outside this panel while it is open.
        ShowToggles();
    }
}

void DisplaySetting::ShowToggles() {
    // Set without notifying; otherwise each refresh would call the setters through the listeners.
    fullScreenToggle->SetIsOnWithoutNotify(FullScreen());
    vsyncToggle->SetIsOnWithoutNotify(VSync());
    reducedShakeToggle->SetIsOnWithoutNotify(ReducedShake());
}

void DisplaySetting::SetFullScreen(bool value) {
    // The window keeps the same preference when it switches; headless runs only remember it.
    engine::PlayerPrefs::SetInt(engine::Window::kFullScreenPreference, value ? 1 : 0);
    if (engine::Window::isOpen()) {
        engine::Window::SetFullScreen(value);
    }
}

void DisplaySetting::SetVSync(bool value) {
    engine::PlayerPrefs::SetInt(kVSyncPreference, value ? 1 : 0);
    if (engine::Window::isOpen()) {
        engine::Window::SetVSync(value);
    }
}

void DisplaySetting::SetReducedShake(bool value) {
    engine::PlayerPrefs::SetInt(kReducedShakePreference, value ? 1 : 0);
    StressReceiver::ShakeScale = value ? kReducedShakeScale : 1.0f;
}

void DisplaySetting::NextFrameRate() {
    if (frameRateOptions.empty()) {
        return;
    }
    const int current = FrameRateCap(frameRateOptions);
    auto found = std::find(frameRateOptions.begin(), frameRateOptions.end(), current);
    // Steps to the following option and wraps at the end: with 30, 60 and 0, a current 60 gives 0
    // and a current 0 gives 30.
    const int next = (found == frameRateOptions.end() || found + 1 == frameRateOptions.end())
                         ? frameRateOptions.front()
                         : *(found + 1);
    engine::PlayerPrefs::SetInt(kFrameRatePreference, next);
    ApplyFrameRate(next);
}

void DisplaySetting::ApplyFrameRate(int cap) {
    engine::Application::SetTargetFrameRate(cap);
    // A cap of 0 or less is shown as "NO CAP".
    frameRateText->SetText(cap > 0 ? std::to_string(cap) + " FPS" : "NO CAP");
}

void DisplaySetting::ResetValues() {
    // These three values match the fallbacks in the getters, so a reset gives the same result as
    // having nothing stored.
    SetFullScreen(false);
    SetVSync(true);
    SetReducedShake(false);
    // Deleting the key makes FrameRateCap below fall back to the first option, whatever the list
    // holds.
    engine::PlayerPrefs::DeleteKey(kFrameRatePreference);
    ApplyFrameRate(FrameRateCap(frameRateOptions));
    ShowToggles();
}
