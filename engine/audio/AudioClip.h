#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/LoadContext.h"

namespace engine {

// A sound: a WAV file under the content root, described by an asset file
// ({"type": "AudioClip", "fields": {"file": "Assets/Game/Audio/Shot.wav"}}). Only the header is read
// here, so lengths are known without an audio device; the device backend loads the samples.
class AudioClip : public Asset {
public:
    std::string file; // content path of the WAV file

    void OnAssetLoaded() override { Open(); }

    // Reads the WAV header of `file`. Problems are logged and kept; a clip that fails plays as
    // nothing. Idempotent.
    bool Open();
    bool valid() const { return opened_ && problems_.empty(); }
    const std::vector<LoadError>& problems() const { return problems_; }
    std::vector<LoadError> LoadProblems() const override { return problems_; }

    float length() const;                        // seconds
    int frequency() const { return frequency_; } // frames per second
    int channels() const { return channels_; }
    int samples() const { return static_cast<int>(frames_); } // frames

    // A clip of the given shape without a file (silence to any device): for code and tests.
    static std::unique_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
    // Loads a clip asset and refuses a broken one: null, with the problems in `errors`.
    static AudioClip* Load(std::string_view path, std::vector<LoadError>& errors);

private:
    bool opened_ = false;
    std::vector<LoadError> problems_;
    uint32_t frames_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
};

} // namespace engine
