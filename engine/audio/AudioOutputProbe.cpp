/*
 * Gathers hints from environment variables, then looks for sockets and device files, stopping at
 * the first sign of sound output. Nothing is opened for playback or connected to, so a positive
 * answer does not prove that sound will play.
 */
#include "engine/audio/AudioOutputProbe.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    return value != nullptr && *value != '\0' ? std::optional<std::string>(value) : std::nullopt;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// ALSA names playback devices pcmC<card>D<device>p.
bool HasPlaybackDevice(const std::filesystem::path& folder) {
    std::error_code error;
    // A missing folder sets error, which skips the loop and yields false.
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // "pcmC0D0p" passes; the capture device "pcmC0D0c" does not.
        if (name.starts_with("pcmC") && name.ends_with("p")) {
            return true;
        }
    }
    return false;
}

} // namespace

AudioOutputProbe AudioOutputProbe::FromEnvironment() {
    AudioOutputProbe probe;
    probe.driver = Variable("SDL_AUDIODRIVER");
    probe.pulseServer = Variable("PULSE_SERVER");
    probe.runtimeDir = Variable("XDG_RUNTIME_DIR").value_or("");
    return probe;
}

bool AudioOutputProbe::HasOutput() const {
    if (driver || pulseServer) {
        return true;
    }
    // Without the empty check the sockets would be sought relative to the working directory.
    if (!runtimeDir.empty() &&
        (Exists(runtimeDir / "pulse" / "native") || Exists(runtimeDir / "pipewire-0"))) {
        return true;
    }
    return HasPlaybackDevice(soundDevices);
}

} // namespace engine
