/*
 * Fills a table of SDL2_mixer function pointers at run time and keeps it in one process-wide
 * object that Load and Get share. Load works on a local table and copies it over only when every
 * lookup succeeded, so a failed attempt leaves the shared table empty and a later call tries
 * again.
 */
#include "engine/audio/MixerLibrary.h"

#include <string>

#include <SDL.h>

namespace engine {

namespace {

MixerLibrary& Loaded() {
    static MixerLibrary library;
    return library;
}

template <class Function> bool Find(void* handle, const char* name, Function& out) {
    out = reinterpret_cast<Function>(SDL_LoadFunction(handle, name));
    return out != nullptr;
}

} // namespace

const MixerLibrary* MixerLibrary::Load() {
    MixerLibrary& library = Loaded();
    // One pointer can stand for the whole table because the pointers are published together.
    if (library.OpenAudio != nullptr) {
        return &library;
    }
    void* handle = SDL_LoadObject(kFile);
    if (handle == nullptr) {
        return nullptr;
    }
    MixerLibrary found;
    // The chain stops at the first missing name, so SDL_GetError still describes that one.
    const bool complete =
        Find(handle, "Mix_OpenAudio", found.OpenAudio) &&
        Find(handle, "Mix_AllocateChannels", found.AllocateChannels) &&
        Find(handle, "Mix_CloseAudio", found.CloseAudio) &&
        Find(handle, "Mix_LoadWAV_RW", found.LoadWAV_RW) && Find(handle, "Mix_FreeChunk", found.FreeChunk) &&
        Find(handle, "Mix_PlayChannelTimed", found.PlayChannelTimed) &&
        Find(handle, "Mix_HaltChannel", found.HaltChannel) && Find(handle, "Mix_Pause", found.Pause) &&
        Find(handle, "Mix_Resume", found.Resume) && Find(handle, "Mix_Volume", found.Volume);
    if (!complete) {
        // Copied before unloading and SDL_SetError, either of which may overwrite SDL's error
        // text.
        const std::string missing = SDL_GetError();
        SDL_UnloadObject(handle);
        SDL_SetError("%s lacks a function (%s)", kFile, missing.c_str());
        return nullptr;
    }
    library = found;
    return &library;
}

const MixerLibrary& MixerLibrary::Get() {
    return Loaded();
}

} // namespace engine
