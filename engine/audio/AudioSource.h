#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerGroupSerializer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

// Plays a clip (and any number of one-shots) through a mixer group. Timing is its own, the same on
// every backend: a clip that does not loop stops once its length (divided by pitch) has played.
// Plays on enable when playOnAwake; stops when disabled.
class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    float volume = 1.0f; // [0, 1]
    float pitch = 1.0f;  // playback rate; 0 or less holds the sound where it is
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    Ref<AudioMixerGroup> outputAudioMixerGroup; // none: straight to the output

    // Starts `clip` from its beginning (a source without a usable clip stays silent) and unpauses.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays another clip once on top, at volume × volumeScale; it follows Stop, Pause and the group.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

    // The clip plays (not paused). One-shots do not count.
    bool isPlaying() const { return main_.has_value() && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const; // seconds into the clip
    int activeOneShots() const { return static_cast<int>(oneShots_.size()); }
    int oneShotsPlayed() const { return oneShotsPlayed_; } // since the source was made
    // volume × the linear gain of the group and every group above it; 0 when muted.
    float effectiveGain() const;

    // Moves playback on by `seconds` of real time and pushes gains to the backend; the audio system
    // calls this every frame. A sound started in the current frame starts moving next frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        uint32_t id = 0;
        Ref<AudioClip> clip;
        double time = 0.0; // seconds
        float scale = 1.0f;
        int startFrame = 0;
    };
    Voice Start(AudioClip& sound, bool looping, float scale);
    // True when the voice has reached the end of a clip that does not loop.
    bool Step(Voice& voice, float seconds, bool looping) const;

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    int oneShotsPlayed_ = 0;
};

} // namespace engine
