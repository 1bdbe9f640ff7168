/*
 * Holds one mixer level and multiplies it with those of its ancestors when asked, so a parent's
 * change reaches its children without any update.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, float volume)
    : mixer_(mixer), parent_(parent), path_(parent != nullptr ? parent->path() + "/" + name : name),
      volume_(std::clamp(volume, AudioMixer::kSilentDecibels, AudioMixer::kMaxDecibels)) {
    // Moved only here, after path_ has been built from it.
    SetName(std::move(name));
}

void AudioMixerGroup::SetVolume(float decibels) {
    volume_ = std::clamp(decibels, AudioMixer::kSilentDecibels, AudioMixer::kMaxDecibels);
}

float AudioMixerGroup::gain() const {
    float total = 1.0f;
    // Two levels at -20 dB give 0.1 × 0.1 = 0.01.
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent_) {
        total *= AudioMixer::DecibelsToGain(group->volume_);
    }
    return total;
}

} // namespace engine
