#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/ScriptableBase.h"
#include "Assets/Game/Scripts/Sound.h"

namespace Assets::Game::Scripts::Managers::SoundManager::Scripts {

class SoundManager;

// The game's sound set and channel levels (0..1), shared by every scene. Levels reach the mixer's
// exposed parameters as level × 80 − 80 dB, so 1 is 0 dB and 0 is silence.
class SoundSettings : public ScriptableBase {
public:
    static constexpr float kSilentDecibels = -80.0f;
    static inline const std::string kMasterParameter = "volume";
    static inline const std::string kSfxParameter = "sfx";
    static inline const std::string kUiParameter = "ui";
    static inline const std::string kMusicParameter = "music";

    engine::Ref<engine::AudioMixer> audioMixer;
    float masterVolume = 1.0f;
    float sfxVolume = 1.0f;
    float uiVolume = 1.0f;
    float musicVolume = 1.0f;
    bool mute = false;
    std::vector<Sound> Sounds;

    // Makes every sound's source under the manager, then applies the levels a frame later.
    void Initialize(SoundManager& manager);
    void UpdateVolume(SoundManager& manager);
    // Writes each level above 0 to its parameter; 0 or less leaves that parameter as it is. The
    // master parameter stays silent while muted.
    void SetVolume(float master, float sfx, float ui, float music);
    // Stores all four levels and writes every parameter, 0 included (the volume sliders).
    void SetLevels(float master, float sfx, float ui, float music);
    bool isMute() const { return mute; }
    void SetIsMute(bool value);
    // The first group matching "Music", "UI" or "SFX" (any other type); throws when there is none.
    engine::AudioMixerGroup* GetAudioMixerGroup(SoundType type) const;
    // The first sound of exactly that name, or null.
    Sound* Find(const std::string& soundName);

    static float ToDecibels(float level) { return level * 80.0f - 80.0f; }

    // The list of sounds.
    int Count() const { return static_cast<int>(Sounds.size()); }
    Sound& operator[](int index) { return Sounds.at(static_cast<size_t>(index)); }
    int IndexOf(const Sound& sound) const;
    void Insert(int index, const Sound& sound);
    void RemoveAt(int index);
    void Add(const Sound& sound) { Sounds.push_back(sound); }
    bool Remove(const Sound& sound);
    void Clear() { Sounds.clear(); }
    bool Contains(const Sound& sound) const { return IndexOf(sound) >= 0; }
    void CopyTo(std::vector<Sound>& array, int arrayIndex) const;
    bool IsReadOnly() const { return true; }
    std::vector<Sound>::iterator begin() { return Sounds.begin(); }
    std::vector<Sound>::iterator end() { return Sounds.end(); }

private:
    void Write(const std::string& parameter, float level) const;
};

} // namespace Assets::Game::Scripts::Managers::SoundManager::Scripts
