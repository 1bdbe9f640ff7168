#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays voices on SDL2_mixer channels. Pitch is not applied to the device (the sources still time
// their clips by it); a voice finding no free channel stays silent.
class SdlAudioBackend final : public AudioBackend {
public:
    // The device, or null (with the reason logged) when none opens.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    const char* name() const override { return "SDL2_mixer"; }
    void Start(uint32_t voice, const AudioClip& clip, bool loop, float gain) override;
    void Stop(uint32_t voice) override;
    void SetPaused(uint32_t voice, bool paused) override;
    void SetGain(uint32_t voice, float gain) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    SdlAudioBackend() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(uint32_t voice) const; // -1 when it has none (any more)

    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_; // by file; null when unreadable
    std::unordered_map<uint32_t, int> channels_;                             // voice -> channel
    std::vector<uint32_t> voiceOnChannel_;                                   // channel -> voice
    bool busyReported_ = false;
};

} // namespace engine
