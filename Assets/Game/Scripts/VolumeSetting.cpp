/*
 * Stores three whole percentages and hands them to the sound manager as levels from 0 to 1. Start
 * applies the stored levels and mute choice before it sets up the sliders, whose callbacks store
 * one value and then apply all three.
 */
#include "Assets/Game/Scripts/VolumeSetting.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/PlayerPrefs.h"

#include "Assets/Game/Scripts/AudioSetting.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

using Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace {

// A stored 40 gives 0.4, and an out-of-range 250 is clamped to give 1.
float Level(const std::string& key, int fallback) {
    return static_cast<float>(std::clamp(engine::PlayerPrefs::GetInt(key, fallback), 0, 100)) / 100.0f;
}

} // namespace

void VolumeSetting::Start() {
    Apply();
    if (SoundManager* manager = SoundManager::Instance.get()) {
        manager->SetMute(engine::PlayerPrefs::GetInt(AudioSetting::kMutePreference, 0) != 0);
    }
    const auto init = [this](CameraSlider& row, const char* label, const std::string& key, int fallback) {
        row.Init(label, Level(key, fallback) * 100.0f, [this, key](float percent) {
            // Storing comes first because Apply reads the levels back from the preferences and
            // would otherwise send the old one.
            Store(key, percent);
            Apply();
        });
    };
    init(master, "Master", kMasterPreference, defaultMasterVolume);
    init(music, "Music", kMusicPreference, defaultMusicVolume);
    init(effects, "Effects", kEffectsPreference, defaultEffectsVolume);
}

void VolumeSetting::Store(const std::string& key, float percent) {
    // Rounding keeps 49.6 as 50, where a plain cast would cut it to 49.
    engine::PlayerPrefs::SetInt(key, static_cast<int>(std::lround(std::clamp(percent, 0.0f, 100.0f))));
}

void VolumeSetting::Apply() const {
    SoundManager* manager = SoundManager::Instance.get();
    if (manager == nullptr) {
        return;
    }
    const float effectsLevel = Level(kEffectsPreference, defaultEffectsVolume);
    manager->Settings->SetLevels(Level(kMasterPreference, defaultMasterVolume), effectsLevel, effectsLevel,
                                 Level(kMusicPreference, defaultMusicVolume));
}

void VolumeSetting::ResetValues() {
    // Resetting goes through the sliders; this method writes no preference itself.
    master.slider->UpdateGivenValue(static_cast<float>(defaultMasterVolume));
    music.slider->UpdateGivenValue(static_cast<float>(defaultMusicVolume));
    effects.slider->UpdateGivenValue(static_cast<float>(defaultEffectsVolume));
}
