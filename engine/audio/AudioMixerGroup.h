#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

class AudioMixer;

// A channel of a mixer whose level multiplies every source routed to it and to its child groups.
// Owned by its mixer and alive as long as the mixer is.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, float volume);

    AudioMixer& audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    // Names from the root down, "Master/SFX".
    const std::string& path() const { return path_; }

    float volume() const { return volume_; } // decibels
    void SetVolume(float decibels);          // clamped to [-80, 20]
    // Linear gain of this group and every group above it; 0 when any is at -80 dB.
    float gain() const;

    // The mixer owns its groups; destroying one alone does nothing.
    void DestroyImmediate() override {}

private:
    AudioMixer& mixer_;
    AudioMixerGroup* parent_;
    std::string path_;
    float volume_;
};

} // namespace engine
