#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Sound.h"

namespace Assets::Game::Scripts::Managers::SoundManager::Scripts {

// Audio sources made on the fly, each on a new scene object of its own.
class SoundExtensions {
public:
    // Kept in sound.source.
    static engine::AudioSource* CreateAudioSource(Sound& sound, engine::Transform* parent);
    static engine::AudioSource* CreateAudioSource(const std::string& name, engine::Transform* parent);
    // Routed to the scene's sound manager's group for `type`; throws without a manager.
    static engine::AudioSource* CreateAudioSource(const std::string& name, engine::Transform* parent,
                                                  SoundType type);
    static engine::AudioSource* CreateAudioSource(const std::string& name, engine::AudioClip* clip,
                                                  engine::Transform* parent);
    // A source named after the clip at `position`, started.
    static engine::AudioSource* Play(engine::AudioClip* clip, const engine::Vector3& position);
    static engine::AudioSource* Play(engine::AudioClip* clip, SoundType type,
                                     const engine::Vector3& position);
    // As Play; the object goes once the clip has played (its length in seconds).
    static engine::AudioSource* PlayOnShot(engine::AudioClip* clip, const engine::Vector3& position);
};

} // namespace Assets::Game::Scripts::Managers::SoundManager::Scripts
