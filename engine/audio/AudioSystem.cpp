/*
 * Holds the single output shared by all sources and drives them once per Update. Sources fetch the
 * backend anew for each operation, so a device opened or closed takes effect at once.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct AudioState {
    NullAudioBackend silence;
    std::unique_ptr<SdlAudioBackend> device;
    std::vector<AudioSource*> live;
    // Not reset when the device changes, so a new backend does not see the ids of earlier voices
    // reused.
    uint32_t lastVoice = 0;
};

AudioState& State() {
    static AudioState state;
    return state;
}

} // namespace

bool AudioSystem::Initialise(bool allowDevice) {
    AudioState& state = State();
    // An open device is kept; after a failed open, the next allowed call tries again.
    if (allowDevice && state.device == nullptr) {
        state.device = SdlAudioBackend::Open();
    } else if (!allowDevice) {
        state.device.reset();
    }
    return state.device != nullptr;
}

void AudioSystem::Shutdown() {
    State().device.reset();
}

bool AudioSystem::hasDevice() {
    return State().device != nullptr;
}

AudioBackend& AudioSystem::backend() {
    AudioState& state = State();
    // Voices are not handed over on a switch, so a backend can get Stop or SetGain for an id it
    // never started.
    return state.device != nullptr ? static_cast<AudioBackend&>(*state.device) : state.silence;
}

uint32_t AudioSystem::NextVoiceId() {
    return ++State().lastVoice;
}

void AudioSystem::Add(AudioSource& source) {
    State().live.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    auto& live = State().live;
    live.erase(std::remove(live.begin(), live.end(), &source), live.end());
}

const std::vector<AudioSource*>& AudioSystem::liveSources() {
    return State().live;
}

void AudioSystem::Update() {
    const float seconds = Time::unscaledDeltaTime();
    // A copy, so a source added or removed during the loop cannot invalidate it; the check on each
    // Ref skips one that is gone.
    const std::vector<Ref<AudioSource>> live(State().live.begin(), State().live.end());
    for (const Ref<AudioSource>& entry : live) {
        if (AudioSource* source = entry.get()) {
            source->Advance(seconds);
        }
    }
}

} // namespace engine
