/*
 * Holds the settings of one named sound together with the audio source that plays it. The setters
 * clamp volume and pitch, but the fields are public, so code that writes m_volume or m_pitch
 * directly must keep the ranges itself.
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/SoundType.h"

// One named sound of the shared sound set; its source is made when a sound manager starts.
struct Sound {
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 3.0f;

    std::string name;
    SoundType type = SoundType::SFX;
    engine::Ref<engine::AudioClip> audioClip;
    bool loop = false;
    bool playRandomClip = false;
    bool playOnAwake = false;
    float m_volume = 1.0f; // [0, 1]
    float m_pitch = 1.0f;  // [kMinPitch, kMaxPitch]
    engine::Ref<engine::AudioSource> source;

    float volume() const { return m_volume; }
    void SetVolume(float value) { m_volume = std::clamp(value, 0.0f, 1.0f); }
    float pitch() const { return m_pitch; }
    // Out-of-range requests move to the nearest limit: 0 becomes 0.1 and 5 becomes 3, so a pitch
    // set here never reaches zero or goes negative.
    void SetPitch(float value) { m_pitch = std::clamp(value, kMinPitch, kMaxPitch); }

    // Clip and source compare by identity, not content, and volume and pitch must match exactly,
    // with no tolerance.
    friend bool operator==(const Sound& a, const Sound& b) {
        return a.name == b.name && a.type == b.type && a.audioClip.get() == b.audioClip.get() &&
               a.loop == b.loop && a.playOnAwake == b.playOnAwake && a.m_volume == b.m_volume &&
               a.m_pitch == b.m_pitch && a.source.get() == b.source.get();
    }
};
