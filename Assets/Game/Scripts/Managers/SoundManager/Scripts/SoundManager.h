#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "engine/events/Connection.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundSettings.h"
#include "Assets/Game/Scripts/Sound.h"

namespace Assets::Game::Scripts::Managers::SoundManager::Scripts {

// Plays the shared sound set by name; every interface button click plays kButtonClick. One per
// scene.
class SoundManager : public engine::Behaviour {
public:
    // The game's sound names (Assets/Game/Data/SoundSettings.json).
    static inline const std::string kShot = "Shot";
    static inline const std::string kHit = "Hit";
    static inline const std::string kMedalPickup = "MedalPickup";
    static inline const std::string kCoin = "Coin";
    static inline const std::string kRecruit = "SoldierRecruit";
    static inline const std::string kCapture = "CaptureFanfare";
    static inline const std::string kLevelWin = "LevelWin";
    static inline const std::string kLevelFail = "LevelFail";
    static inline const std::string kButtonClick = "ButtonClick";
    static inline const std::string kMusic = "MusicLoop";

    static inline engine::Ref<SoundManager> Instance;

    engine::Ref<SoundSettings> Settings;

    // The scene's manager plays the sound; without a manager (tests, tools) nothing happens.
    static void PlaySound(const std::string& nameOfSound);
    static void PlaySound(const std::string& nameOfSound, const engine::Vector3& position);

    void Register(Sound sound);
    void Register(const std::string& soundName, engine::AudioSource& source, SoundType type);
    engine::AudioMixerGroup* SourceOutputAudioMixerGroup(SoundType type) const;
    void Unregister(const std::string& soundName);
    void Play(const std::string& nameOfSound);
    void Play(const std::string& nameOfSound, const engine::Vector3& position);
    void Stop(const std::string& nameOfSound);
    void SetMute(bool value);

    // Gives a sound its source under this object (Initialize and Register).
    void CreateSource(Sound& sound);

    void Awake() override;
    void OnDestroy() override;

private:
    // The named sound with a live source, or null after the warning.
    Sound* Playable(const std::string& nameOfSound);

    engine::Connection clicks_;
};

} // namespace Assets::Game::Scripts::Managers::SoundManager::Scripts
