#pragma once

#include <SDL_mixer.h>

namespace engine {

// SDL2_mixer, loaded when a sound device is opened rather than linked: it brings some twenty codec
// and synthesiser libraries with it, which every start (headless tests and tools too) would
// otherwise map and relocate before main. Null until Load succeeds; stays loaded once it has.
struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;

    // The library, or null with the reason in SDL_GetError().
    static const MixerLibrary* Load();
    // The loaded library; only valid after a successful Load.
    static const MixerLibrary& Get();

    static constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";
};

} // namespace engine
