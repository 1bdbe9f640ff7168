/*
 * Describes the audio classes to the type registry by name, then hooks the audio update into the
 * player loop. Each Register call opens a chain that pairs strings with member pointers, so
 * renaming a C++ member leaves its registered name as it was. AudioSource is the one type here
 * that also registers a base and operations.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/BaseTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Once.h"
#include "engine/time/PlayerLoop.h"

namespace engine {

void RegisterAudioTypes() {
    // Static, so the state outlives the call: a repeat call leaves before it can register the
    // types or add the loop system a second time.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // Runs before the chains below, since AudioSource names Behaviour as its base.
    RegisterBaseTypes();
    Register<AudioClip>("AudioClip").Field("file", &AudioClip::file);
    Register<AudioMixerGroupData>("AudioMixerGroupData")
        .Field("name", &AudioMixerGroupData::name)
        .Field("parent", &AudioMixerGroupData::parent)
        .Field("volume", &AudioMixerGroupData::volume);
    Register<AudioMixerExposedParameter>("AudioMixerExposedParameter")
        .Field("name", &AudioMixerExposedParameter::name)
        .Field("group", &AudioMixerExposedParameter::group);
    Register<AudioMixer>("AudioMixer")
        .Field("groups", &AudioMixer::groups)
        .Field("exposedParameters", &AudioMixer::exposedParameters);
    Register<AudioSource>("AudioSource")
        .Base<Behaviour>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
    PlayerLoop::AddSystem(LoopPhase::AfterUpdate, 40, "audio", &AudioSystem::Update);
}

} // namespace engine
