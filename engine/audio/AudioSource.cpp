/*
 * Keeps its own clock for one main voice and a list of one-shots, and tells the backend what to
 * start, hold, adjust or stop. Enabling registers the source with the audio system, whose Advance
 * calls then move each voice through Step and push current gains. A voice that ends is stopped in
 * the backend before its record goes, since the record holds the id needed to stop it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

float AudioSource::effectiveGain() const {
    if (mute) {
        return 0.0f;
    }
    const AudioMixerGroup* group = outputAudioMixerGroup.get();
    // The group may lift the result above 1: volume 0.5 under a single 20 dB group gives 5.
    return std::clamp(volume, 0.0f, 1.0f) * (group != nullptr ? group->gain() : 1.0f);
}

AudioSource::Voice AudioSource::Start(AudioClip& sound, bool looping, float scale) {
    Voice voice;
    voice.id = AudioSystem::NextVoiceId();
    voice.clip = &sound;
    voice.scale = scale;
    voice.startFrame = Time::frameCount();
    AudioBackend& backend = AudioSystem::backend();
    backend.Start(voice.id, sound, looping, effectiveGain() * scale);
    // Only a one-shot can arrive here paused, as Play unpauses first; it then waits with the
    // others.
    if (paused_) {
        backend.SetPaused(voice.id, true);
    }
    return voice;
}

void AudioSource::Play() {
    if (main_) {
        AudioSystem::backend().Stop(main_->id);
        main_.reset();
    }
    // Comes after the old voice is gone, so that one never resumes; held one-shots do.
    UnPause();
    AudioClip* sound = clip.get();
    if (sound != nullptr && sound->valid()) {
        main_ = Start(*sound, loop, 1.0f);
    }
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioSystem::backend();
    if (main_) {
        backend.Stop(main_->id);
        main_.reset();
    }
    for (const Voice& voice : oneShots_) {
        backend.Stop(voice.id);
    }
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) {
        return;
    }
    paused_ = true;
    AudioBackend& backend = AudioSystem::backend();
    if (main_) {
        backend.SetPaused(main_->id, true);
    }
    for (const Voice& voice : oneShots_) {
        backend.SetPaused(voice.id, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    AudioBackend& backend = AudioSystem::backend();
    if (main_) {
        backend.SetPaused(main_->id, false);
    }
    for (const Voice& voice : oneShots_) {
        backend.SetPaused(voice.id, false);
    }
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (oneShot == nullptr || !oneShot->valid()) {
        Log::Warning("AudioSource on \"" + gameObject()->name() + "\": PlayOneShot needs a usable clip");
        return;
    }
    oneShots_.push_back(Start(*oneShot, false, std::max(volumeScale, 0.0f)));
    ++oneShotsPlayed_;
}

float AudioSource::time() const {
    if (!main_) {
        return 0.0f;
    }
    const AudioClip* sound = main_->clip.get();
    const double length = sound != nullptr ? sound->length() : 0.0;
    return static_cast<float>(length > 0.0 ? std::fmod(main_->time, length) : 0.0);
}

bool AudioSource::Step(Voice& voice, float seconds, bool looping) const {
    const AudioClip* sound = voice.clip.get();
    if (sound == nullptr) {
        return true;
    }
    // A voice started in this frame sits the step out, since counting a whole frame would put its
    // clock ahead of the sound.
    if (paused_ || voice.startFrame == Time::frameCount()) {
        return false;
    }
    // Pitch 2 moves a voice 1 s in 0.5 s of real time.
    voice.time += static_cast<double>(seconds) * std::max(pitch, 0.0f);
    const double length = sound->length();
    if (looping) {
        // At length 2, a step from 1.9 to 2.15 wraps to 0.15. fmod by zero would give NaN, so a
        // loop of no length is left unwrapped.
        if (length > 0.0) {
            voice.time = std::fmod(voice.time, length);
        }
        return false;
    }
    return voice.time >= length;
}

void AudioSource::Advance(float seconds) {
    AudioBackend& backend = AudioSystem::backend();
    // Worked out on each call, so changes to volume, mute or a group level reach the backend
    // without a separate notification.
    const float gain = effectiveGain();
    if (main_) {
        if (Step(*main_, seconds, loop)) {
            backend.Stop(main_->id);
            main_.reset();
        } else {
            backend.SetGain(main_->id, gain);
        }
    }
    std::erase_if(oneShots_, [&](Voice& voice) {
        if (Step(voice, seconds, false)) {
            backend.Stop(voice.id);
            return true;
        }
        backend.SetGain(voice.id, gain * voice.scale);
        return false;
    });
}

void AudioSource::OnEnable() {
    RegisterAudioTypes();
    AudioSystem::Add(*this);
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Remove(*this);
}

void AudioSource::OnDestroy() {
    // Repeating this after OnDisable has no effect: no voices are left and Remove finds nothing.
    Stop();
    AudioSystem::Remove(*this);
}

} // namespace engine
