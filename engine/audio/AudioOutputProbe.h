#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whether the machine has anywhere to play sound: a sound server or a playback device. Opening
// audio without one makes the system's sound libraries print a screenful of errors; asking this
// first lets the game say so in one line instead.
struct AudioOutputProbe {
    std::optional<std::string> driver;      // SDL_AUDIODRIVER: the user chose; trust it
    std::optional<std::string> pulseServer; // PULSE_SERVER
    std::filesystem::path runtimeDir;       // XDG_RUNTIME_DIR: sockets of PulseAudio and PipeWire
    std::filesystem::path soundDevices = "/dev/snd";

    static AudioOutputProbe FromEnvironment();
    bool HasOutput() const;
};

} // namespace engine
