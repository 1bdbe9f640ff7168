#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/LoadContext.h"
#include "engine/audio/AudioMixerExposedParameter.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerGroupData.h"

namespace engine {

// A tree of groups under one root with levels in decibels, some exposed by name. A shared asset
// ({"type": "AudioMixer", "fields": {"groups": [...], "exposedParameters": [...]}}), groups listed
// after their parent; or built in code and then prepared.
class AudioMixer : public Asset {
public:
    static constexpr float kSilentDecibels = -80.0f; // counts as no sound at all
    static constexpr float kMaxDecibels = 20.0f;

    std::vector<AudioMixerGroupData> groups;
    std::vector<AudioMixerExposedParameter> exposedParameters;

    void OnAssetLoaded() override { Prepare(); }

    // Checks the tree and the parameters and builds the groups. Problems are logged and kept; a
    // mixer that fails has no groups and no parameters. Idempotent.
    bool Prepare();
    bool valid() const { return prepared_ && problems_.empty(); }
    const std::vector<LoadError>& problems() const { return problems_; }
    std::vector<LoadError> LoadProblems() const override { return problems_; }

    // Sets or reads an exposed parameter (decibels, clamped to [-80, 20]); false for an unknown name.
    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;
    // Puts an exposed parameter back to its group's level in the file.
    bool ClearFloat(std::string_view name);

    // Groups whose path contains `subPath` as whole names ("SFX" finds "Master/SFX" and everything
    // below it; "" finds all), in file order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    AudioMixerGroup* root() const { return built_.empty() ? nullptr : built_.front().get(); }

    // 10^(dB/20); exactly 0 at -80 dB and below.
    static float DecibelsToGain(float decibels);

    // Loads a mixer asset and refuses a broken one: null, with the problems in `errors`.
    static AudioMixer* Load(std::string_view path, std::vector<LoadError>& errors);

private:
    AudioMixerGroup* Exposed(std::string_view name) const;
    int FindGroup(std::string_view name) const;
    void Problem(const std::string& where, std::string message);

    bool prepared_ = false;
    std::vector<LoadError> problems_;
    std::vector<std::unique_ptr<AudioMixerGroup>> built_; // parallel to groups once prepared
};

} // namespace engine
