#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/ButtonToggleBase.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

// The mute toggle: on mutes the sound manager, off unmutes it. The choice is kept in the stored
// preference kMutePreference and the toggle shows it when it wakes.
class AudioSetting : public ButtonToggleBase {
public:
    static inline const std::string kMutePreference = "Settings.Mute";

    engine::Ref<Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager> _soundManager;

    void Awake() override;

protected:
    void OnOnSelected() override;
    void OnOffSelected() override;
};
