#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// No device: headless runs, tests and CI. Sources keep playing, timing and stopping as usual.
class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    void Start(uint32_t, const AudioClip&, bool, float) override {}
    void Stop(uint32_t) override {}
    void SetPaused(uint32_t, bool) override {}
    void SetGain(uint32_t, float) override {}
};

} // namespace engine
