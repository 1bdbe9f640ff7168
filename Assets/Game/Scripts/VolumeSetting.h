#pragma once

#include <string>

#include "Assets/Game/Scripts/BaseSettingPanel.h"
#include "Assets/Game/Scripts/SliderBinder.h"

// The sound panel: master, music and effects levels in percent (effects cover the interface's
// sounds too), kept in the stored preferences and given to the sound manager at every start,
// with the mute choice.
class VolumeSetting : public BaseSettingPanel {
public:
    static inline const std::string kMasterPreference = "Settings.MasterVolume";
    static inline const std::string kMusicPreference = "Settings.MusicVolume";
    static inline const std::string kEffectsPreference = "Settings.EffectsVolume";

    CameraSlider master;
    CameraSlider music;
    CameraSlider effects;
    int defaultMasterVolume = 100; // percent
    int defaultMusicVolume = 100;
    int defaultEffectsVolume = 100;

    void ResetValues() override;
    void Start() override;

private:
    // The three stored levels to the sound manager.
    void Apply() const;
    static void Store(const std::string& key, float percent);
};
