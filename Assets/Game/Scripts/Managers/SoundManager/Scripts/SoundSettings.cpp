/*
 * Manages the sound list and passes volume levels to the audio mixer. Initialize gives each sound
 * a source through the manager, then schedules the stored levels for the next frame. Levels reach
 * the mixer in decibels, converted by ToDecibels. Muting touches only the master parameter, so the
 * other three keep following their own levels meanwhile. The remaining methods search and edit the
 * list.
 */
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundSettings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/time/Coroutine.h"

#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

namespace Assets::Game::Scripts::Managers::SoundManager::Scripts {

namespace {

// The mixer asset reads its levels from the file when it loads; waiting a frame lets every
// component of the scene load first.
engine::Coroutine ApplyNextFrame(engine::Ref<SoundSettings> settings) {
    co_await engine::NextFrame{};
    // The settings may have been destroyed during the wait, in which case nothing is written.
    if (settings) {
        settings->SetVolume(settings->masterVolume, settings->sfxVolume, settings->uiVolume,
                            settings->musicVolume);
    }
}

} // namespace

void SoundSettings::Initialize(SoundManager& manager) {
    // Taken by reference, because CreateSource stores the new source in the list's own element.
    for (Sound& sound : Sounds) {
        manager.CreateSource(sound);
    }
    UpdateVolume(manager);
}

void SoundSettings::UpdateVolume(SoundManager& manager) {
    manager.StartCoroutine(ApplyNextFrame(engine::Ref<SoundSettings>(this)));
}

// Writes to the mixer without storing the levels. A level of 0 or less is skipped and leaves the
// mixer's value as it was; SetLevels, in contrast, does send 0.
void SoundSettings::SetVolume(float master, float sfx, float ui, float music) {
    if (master > 0.0f && !mute) {
        Write(kMasterParameter, master);
    }
    if (sfx > 0.0f) {
        Write(kSfxParameter, sfx);
    }
    if (ui > 0.0f) {
        Write(kUiParameter, ui);
    }
    if (music > 0.0f) {
        Write(kMusicParameter, music);
    }
}

void SoundSettings::SetLevels(float master, float sfx, float ui, float music) {
    // Stored even while muted, so that unmuting can apply it: a master of 1.4 set during mute is
    // kept as 1.0, and SetIsMute(false) then writes that.
    masterVolume = std::clamp(master, 0.0f, 1.0f);
    sfxVolume = std::clamp(sfx, 0.0f, 1.0f);
    uiVolume = std::clamp(ui, 0.0f, 1.0f);
    musicVolume = std::clamp(music, 0.0f, 1.0f);
    if (!mute) {
        Write(kMasterParameter, masterVolume);
    }
    Write(kSfxParameter, sfxVolume);
    Write(kUiParameter, uiVolume);
    Write(kMusicParameter, musicVolume);
}

void SoundSettings::SetIsMute(bool value) {
    mute = value;
    audioMixer->SetFloat(kMasterParameter, mute ? kSilentDecibels : ToDecibels(masterVolume));
}

engine::AudioMixerGroup* SoundSettings::GetAudioMixerGroup(SoundType type) const {
    // Types other than Music and UI use "SFX". If several groups match, the first one returned is
    // taken.
    const char* name = type == SoundType::Music ? "Music" : type == SoundType::UI ? "UI" : "SFX";
    const std::vector<engine::AudioMixerGroup*> groups = audioMixer->FindMatchingGroups(name);
    if (groups.empty()) {
        throw std::runtime_error(std::string("the sound mixer has no group matching \"") + name + "\"");
    }
    return groups.front();
}

// The result points into the vector, so adding or removing sounds can invalidate it; do not keep
// it. With duplicate names the first entry wins.
Sound* SoundSettings::Find(const std::string& soundName) {
    auto found = std::find_if(Sounds.begin(), Sounds.end(),
                              [&](const Sound& sound) { return sound.name == soundName; });
    return found == Sounds.end() ? nullptr : &*found;
}

int SoundSettings::IndexOf(const Sound& sound) const {
    auto found = std::find(Sounds.begin(), Sounds.end(), sound);
    return found == Sounds.end() ? -1 : static_cast<int>(found - Sounds.begin());
}

void SoundSettings::Insert(int index, const Sound& sound) {
    // An index equal to Count() is allowed and appends: with 3 sounds, 0 to 3 are valid here, but
    // RemoveAt accepts only 0 to 2.
    if (index < 0 || index > Count()) {
        throw std::out_of_range("sound index " + std::to_string(index) + " outside 0.." +
                                std::to_string(Count()));
    }
    Sounds.insert(Sounds.begin() + index, sound);
}

void SoundSettings::RemoveAt(int index) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("sound index " + std::to_string(index) + " outside the list");
    }
    Sounds.erase(Sounds.begin() + index);
}

bool SoundSettings::Remove(const Sound& sound) {
    const int index = IndexOf(sound);
    if (index < 0) {
        return false;
    }
    RemoveAt(index);
    return true;
}

void SoundSettings::CopyTo(std::vector<Sound>& array, int arrayIndex) const {
    // The target is overwritten, not grown: 3 sounds copied from index 2 need a size of at least
    // 5. The negative test comes first because the cast would turn -1 into a huge number.
    if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + Sounds.size() > array.size()) {
        throw std::out_of_range("the sounds do not fit from index " + std::to_string(arrayIndex));
    }
    std::copy(Sounds.begin(), Sounds.end(), array.begin() + arrayIndex);
}

void SoundSettings::Write(const std::string& parameter, float level) const {
    audioMixer->SetFloat(parameter, ToDecibels(level));
}

} // namespace Assets::Game::Scripts::Managers::SoundManager::Scripts
