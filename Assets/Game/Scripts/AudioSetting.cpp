/*
 * Takes the starting state from the sound manager and hands each choice back to it, then records
 * the choice in PlayerPrefs as 1 or 0. Without a manager the toggle shows off and a choice stores
 * nothing.
 */
#include "Assets/Game/Scripts/AudioSetting.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"

using Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

void AudioSetting::Awake() {
    _soundManager = engine::FindObjectOfType<SoundManager>();
    isOn = _soundManager && _soundManager->Settings->isMute();
    // Only paints: On or Off would write the preference again.
    Show(isOn);
}

void AudioSetting::OnOnSelected() {
    if (_soundManager) {
        _soundManager->SetMute(true);
        engine::PlayerPrefs::SetInt(kMutePreference, 1);
    }
}

void AudioSetting::OnOffSelected() {
    if (_soundManager) {
        _soundManager->SetMute(false);
        engine::PlayerPrefs::SetInt(kMutePreference, 0);
    }
}
