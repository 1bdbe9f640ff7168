#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class AudioBackend;
class AudioSource;

// The process-wide audio output: an SDL2_mixer device when one is allowed and opens, otherwise the
// null backend (which is also what runs before Initialise). Sources advance in the frame loop after
// Update (AfterUpdate 40) on unscaled time, as sound is not slowed by the time scale.
class AudioSystem {
public:
    // Picks the backend; true when a device is open. Sources already playing carry on silently.
    static bool Initialise(bool allowDevice);
    // Closes any device and falls back to the null backend.
    static void Shutdown();
    static bool hasDevice();
    static AudioBackend& backend();

    // Advances every active source by this frame's unscaled time; the frame loop's audio system.
    static void Update();
    // Sources active and enabled right now, in the order they went live.
    static const std::vector<AudioSource*>& liveSources();

    // For the sources themselves.
    static uint32_t NextVoiceId();
    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
};

} // namespace engine
