/*
 * Builds audio sources on new scene objects, in variants that add a clip, a mixer group, a
 * position or an immediate start. MakeSource creates the object for all of them, and the
 * positioned variants reach it through StartAt. Routed variants ask the scene's sound manager for
 * the mixer group. Only PlayOnShot arranges for its object to be removed; otherwise that is left
 * to the caller.
 */
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundExtensions.h"

#include <stdexcept>

#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

namespace Assets::Game::Scripts::Managers::SoundManager::Scripts {

namespace {

// Made inactive and switched on once set up, so the source does not start on its own.
engine::AudioSource* MakeSource(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::CreateInactive(name, nullptr);
    if (parent != nullptr) {
        object->transform()->SetParent(parent, false);
    }
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    object->SetActive(true);
    return source;
}

engine::AudioMixerGroup* GroupOf(SoundType type) {
    // Looked up in the scene on each call, so it does not depend on SoundManager::Instance having
    // been set.
    SoundManager* manager = engine::FindObjectOfType<SoundManager>();
    if (manager == nullptr) {
        throw std::runtime_error("a routed audio source needs a sound manager in the scene");
    }
    return manager->SourceOutputAudioMixerGroup(type);
}

// Prepares the source but does not start it: the callers do that last, after setting the mixer
// group if there is one. A null clip gives an object named "OneShotAudio".
engine::AudioSource* StartAt(engine::AudioClip* clip, const engine::Vector3& position) {
    engine::AudioSource* source = MakeSource(clip != nullptr ? clip->name() : "OneShotAudio", nullptr);
    source->transform()->SetPosition(position);
    source->clip = clip;
    return source;
}

} // namespace

engine::AudioSource* SoundExtensions::CreateAudioSource(Sound& sound, engine::Transform* parent) {
    // Only the name is taken from the sound; its clip, volume, pitch and loop are not applied
    // here, unlike in SoundManager::CreateSource.
    engine::AudioSource* source = MakeSource(sound.name, parent);
    sound.source = source;
    return source;
}

engine::AudioSource* SoundExtensions::CreateAudioSource(const std::string& name, engine::Transform* parent) {
    return MakeSource(name, parent);
}

engine::AudioSource* SoundExtensions::CreateAudioSource(const std::string& name, engine::Transform* parent,
                                                        SoundType type) {
    // Fetched before MakeSource because GroupOf can throw, and then no stray object is left in the
    // scene.
    engine::AudioMixerGroup* group = GroupOf(type);
    engine::AudioSource* source = MakeSource(name, parent);
    source->outputAudioMixerGroup = group;
    return source;
}

engine::AudioSource* SoundExtensions::CreateAudioSource(const std::string& name, engine::AudioClip* clip,
                                                        engine::Transform* parent) {
    engine::AudioSource* source = MakeSource(name, parent);
    source->clip = clip;
    return source;
}

engine::AudioSource* SoundExtensions::Play(engine::AudioClip* clip, const engine::Vector3& position) {
    engine::AudioSource* source = StartAt(clip, position);
    source->Play();
    return source;
}

engine::AudioSource* SoundExtensions::Play(engine::AudioClip* clip, SoundType type,
                                           const engine::Vector3& position) {
    engine::AudioMixerGroup* group = GroupOf(type);
    engine::AudioSource* source = StartAt(clip, position);
    source->outputAudioMixerGroup = group;
    source->Play();
    return source;
}

engine::AudioSource* SoundExtensions::PlayOnShot(engine::AudioClip* clip, const engine::Vector3& position) {
    engine::AudioSource* source = Play(clip, position);
    // The destruction is delayed, so a 1.5 second clip keeps its object for 1.5 seconds and the
    // returned pointer must not be used after that. A null clip gives a delay of 0.
    engine::Object::Destroy(source->gameObject(), clip != nullptr ? clip->length() : 0.0f);
    return source;
}

} // namespace Assets::Game::Scripts::Managers::SoundManager::Scripts
