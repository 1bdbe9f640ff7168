/*
 * Turns voice numbers into SDL2_mixer channels and caches the decoded sounds by file. Open brings
 * up the audio subsystem, the library and the device in that order, and the destructor takes them
 * down again. Start lets the mixer pick a channel and records the pairing in both directions; the
 * other calls look the channel up through ChannelOf. Nothing here is told when a sound ends, so a
 * pairing can go stale, and ChannelOf accepts one only while both tables agree.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutputProbe.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough for a busy fight: shots, hits, coins, music and interface at once.
constexpr int kMixChannels = 32;

// Maps a gain to the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 gives 64, 0.3 gives
// 38 (38.4 rounded), and 1.7 is clamped to 128.
int Volume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    // Checked first, so a machine without sound output never loads the mixer library.
    if (!AudioOutputProbe::FromEnvironment().HasOutput()) {
        Log::Info("audio: no sound server or sound card found; sound is off");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no audio subsystem (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    const MixerLibrary* mixer = MixerLibrary::Load();
    if (mixer == nullptr) {
        Log::Info(std::string("audio: no mixer library (") + SDL_GetError() + "); sound is off");
        // From here on each failure has to give back the audio subsystem, as no backend exists
        // whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (mixer->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        Log::Info(std::string("audio: no audio device (") + Mix_GetError() + "); sound is off");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const int channels = mixer->AllocateChannels(kMixChannels);
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // Sized by what the mixer really allocated, not by what was asked for; 0 marks a channel
    // without a voice.
    backend->voiceOnChannel_.assign(static_cast<size_t>(std::max(channels, 0)), 0);
    return backend;
}

void SdlAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    MixerLibrary::Get().FreeChunk(chunk);
}

SdlAudioBackend::~SdlAudioBackend() {
    MixerLibrary::Get().HaltChannel(-1);
    // Chunks must be freed while the device is still open. Left to the member destructors, they
    // would go only after this body, and so after CloseAudio.
    chunks_.clear();
    MixerLibrary::Get().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Loads a clip's sound on first use and returns the cached one afterwards. The cache owns the
// chunk; callers only borrow it.
Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    if (clip.file.empty()) {
        return nullptr;
    }
    auto found = chunks_.find(clip.file);
    if (found == chunks_.end()) {
        const std::string file = AssetDatabase::FileOf(clip.file).string();
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(
            file.empty() ? nullptr : MixerLibrary::Get().LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
        if (chunk == nullptr) {
            Log::Warning("audio: cannot load \"" + clip.file + "\" (" + Mix_GetError() + ")");
        }
        // A failed load is stored as null too, so a bad file is read and warned about once, not at
        // every Start.
        found = chunks_.emplace(clip.file, std::move(chunk)).first;
    }
    return found->second.get();
}

int SdlAudioBackend::ChannelOf(uint32_t voice) const {
    const auto found = channels_.find(voice);
    if (found == channels_.end()) {
        return -1;
    }
    const int channel = found->second;
    // The channel may have passed to another voice since; answering -1 then keeps an old voice
    // from pausing or halting someone else's sound.
    return voiceOnChannel_[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void SdlAudioBackend::Start(uint32_t voice, const AudioClip& clip, bool loop, float gain) {
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr) {
        return;
    }
    // The arguments mean: first free channel, repeat forever (-1) or play once (0), and no time
    // limit.
    const int channel = MixerLibrary::Get().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 || static_cast<size_t>(channel) >= voiceOnChannel_.size()) {
        // Warned about once per backend, since a busy scene could otherwise log this at every
        // sound.
        if (!busyReported_) {
            busyReported_ = true;
            Log::Warning("audio: all mixing channels are busy; some sounds are dropped");
        }
        return;
    }
    // A channel is free again once its chunk has finished; whoever had it loses it now.
    channels_.erase(voiceOnChannel_[static_cast<size_t>(channel)]);
    voiceOnChannel_[static_cast<size_t>(channel)] = voice;
    channels_[voice] = channel;
    // A channel keeps its volume from one sound to the next, so it is set at each start.
    MixerLibrary::Get().Volume(channel, Volume(gain));
}

void SdlAudioBackend::Stop(uint32_t voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        MixerLibrary::Get().HaltChannel(channel);
        voiceOnChannel_[static_cast<size_t>(channel)] = 0;
    }
    channels_.erase(voice);
}

void SdlAudioBackend::SetPaused(uint32_t voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return;
    }
    if (paused) {
        MixerLibrary::Get().Pause(channel);
    } else {
        MixerLibrary::Get().Resume(channel);
    }
}

void SdlAudioBackend::SetGain(uint32_t voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        MixerLibrary::Get().Volume(channel, Volume(gain));
    }
}

} // namespace engine
