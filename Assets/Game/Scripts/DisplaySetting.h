#pragma once

#include <string>
#include <vector>

#include "engine/events/Connection.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "Assets/Game/Scripts/BaseSettingPanel.h"

// The display panel of the desktop build: window or full screen, vertical sync, a frame-rate cap
// and a reduced camera shake, kept in the stored preferences and applied at every start.
class DisplaySetting : public BaseSettingPanel {
public:
    static inline const std::string kVSyncPreference = "Settings.VSync";
    static inline const std::string kFrameRatePreference = "Settings.FrameRateCap";
    static inline const std::string kReducedShakePreference = "Settings.ReducedShake";
    static constexpr float kReducedShakeScale = 0.3f;

    engine::Ref<engine::Toggle> fullScreenToggle;
    engine::Ref<engine::Toggle> vsyncToggle;
    engine::Ref<engine::Toggle> reducedShakeToggle;
    engine::Ref<engine::Text> frameRateText;
    // Frames per second the cap steps through; 0 is no cap. The first is the default.
    std::vector<int> frameRateOptions{30, 60, 120, 0};

    static bool FullScreen();
    static bool VSync();
    static int FrameRateCap(const std::vector<int>& options);
    static bool ReducedShake();

    void SetFullScreen(bool value);
    void SetVSync(bool value);
    void SetReducedShake(bool value);
    // The next cap of frameRateOptions, after the last the first.
    void NextFrameRate();
    void ResetValues() override;
    void Start() override;
    // While the panel shows, its switches follow changes made elsewhere (F11).
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyFrameRate(int cap);
    void ShowToggles();

    std::vector<engine::Connection> connections_;
};
