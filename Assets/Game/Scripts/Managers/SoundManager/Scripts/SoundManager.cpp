/*
 * Plays named sounds through audio sources placed under the manager's object. Awake registers the
 * instance, has Settings create a source for each listed sound through CreateSource, and
 * subscribes to button clicks. From then on Playable resolves a name, and Play or Stop acts on the
 * source it finds. The list itself lives in Settings, so Register and Unregister change it there.
 */
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Assets::Game::Scripts::Managers::SoundManager::Scripts {

void SoundManager::PlaySound(const std::string& nameOfSound) {
    if (Instance) {
        Instance->Play(nameOfSound);
    }
}

void SoundManager::PlaySound(const std::string& nameOfSound, const engine::Vector3& position) {
    if (Instance) {
        Instance->Play(nameOfSound, position);
    }
}

void SoundManager::Awake() {
    // The manager that awakes last takes over, so OnDestroy clears Instance only if it still
    // points to this one.
    Instance = this;
    Settings->Initialize(*this);
    // The handler holds a Ref and tests it instead of capturing a raw this, so a click that
    // arrives after the manager is gone does nothing.
    clicks_ = engine::Button::anyClick().Subscribe([self = engine::Ref<SoundManager>(this)] {
        if (self) {
            self->Play(kButtonClick);
        }
    });
}

void SoundManager::OnDestroy() {
    clicks_.Disconnect();
    if (Instance.get() == this) {
        Instance.Reset();
    }
}

void SoundManager::CreateSource(Sound& sound) {
    // The object stays inactive until the source is fully set up, so a sound with playOnAwake
    // starts with its clip, volume and mixer group in place.
    engine::GameObject* object = engine::GameObject::CreateInactive(sound.name, gameObject()->scene());
    object->transform()->SetParent(transform(), false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = sound.audioClip;
    source->volume = sound.volume();
    source->pitch = sound.pitch();
    source->loop = sound.loop;
    source->playOnAwake = sound.playOnAwake;
    source->outputAudioMixerGroup = Settings->GetAudioMixerGroup(sound.type);
    sound.source = source;
    object->SetActive(true);
}

void SoundManager::Register(Sound sound) {
    CreateSource(sound);
    Settings->Add(sound);
}

// Adopts an existing source: clip, loop and playOnAwake are read from it and its mixer group is
// replaced, while its volume and pitch are neither read nor changed.
void SoundManager::Register(const std::string& soundName, engine::AudioSource& source, SoundType type) {
    Sound sound;
    sound.name = soundName;
    sound.type = type;
    sound.audioClip = source.clip;
    sound.playOnAwake = source.playOnAwake;
    sound.loop = source.loop;
    sound.source = &source;
    source.outputAudioMixerGroup = Settings->GetAudioMixerGroup(type);
    Settings->Add(sound);
}

engine::AudioMixerGroup* SoundManager::SourceOutputAudioMixerGroup(SoundType type) const {
    return Settings->GetAudioMixerGroup(type);
}

void SoundManager::Unregister(const std::string& soundName) {
    auto& sounds = Settings->Sounds;
    auto found = std::find_if(sounds.begin(), sounds.end(),
                              [&](const Sound& sound) { return sound.name == soundName; });
    if (found != sounds.end()) {
        // Drops only the first entry with this name; the object carrying its audio source is not
        // destroyed here.
        sounds.erase(found);
    }
}

Sound* SoundManager::Playable(const std::string& nameOfSound) {
    Sound* sound = Settings->Find(nameOfSound);
    if (sound == nullptr || !sound->source) {
        engine::Log::Warning("Sound: " + nameOfSound + " not found!");
        return nullptr;
    }
    return sound;
}

void SoundManager::Play(const std::string& nameOfSound) {
    if (Sound* sound = Playable(nameOfSound)) {
        sound->source->Play();
    }
}

void SoundManager::Play(const std::string& nameOfSound, const engine::Vector3& position) {
    if (Sound* sound = Playable(nameOfSound)) {
        sound->source->Play();
        // The sound's one source is moved, so a later Play without a position is heard from here
        // too.
        sound->source->transform()->SetPosition(position);
    }
}

void SoundManager::Stop(const std::string& nameOfSound) {
    if (Sound* sound = Playable(nameOfSound)) {
        if (sound->source->isPlaying()) {
            sound->source->Stop();
        }
    }
}

void SoundManager::SetMute(bool value) {
    Settings->SetIsMute(value);
}

} // namespace Assets::Game::Scripts::Managers::SoundManager::Scripts
