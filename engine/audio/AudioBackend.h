#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

// Where voices become sound. Play state, timing and gains are decided by the audio sources; a
// backend only mirrors them, so every backend behaves the same to game code. Voice ids are unique
// for the run.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // gain: linear, 0 silent, 1 full (above 1 may clip).
    virtual void Start(uint32_t voice, const AudioClip& clip, bool loop, float gain) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual void SetPaused(uint32_t voice, bool paused) = 0;
    virtual void SetGain(uint32_t voice, float gain) = 0;
};

} // namespace engine
