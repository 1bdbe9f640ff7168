/*
 * Builds a tree of volume groups from flat lists of data and lets code change levels by exposed
 * name. Prepare must succeed first: it checks the lists and then fills built_, which the lookups
 * read and which stays empty after a failure. SetFloat, GetFloat and ClearFloat resolve a name to
 * its group and act on that group's live volume, while the data in groups keeps the starting
 * levels.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The names of a group path, "Master/SFX" -> {"Master", "SFX"}.
std::vector<std::string_view> Split(std::string_view path) {
    // An empty path gives no names and a trailing slash adds none, but "a//b" gives an empty name
    // in the middle. The views point into the caller's string, which must outlive them.
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        names.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return names;
}

bool ContainsRun(const std::vector<std::string_view>& names, const std::vector<std::string_view>& run) {
    if (run.size() > names.size()) {
        return false;
    }
    // Tries the run at each offset: {"SFX"} is found at offset 1 of {"Master", "SFX", "Guns"}. An
    // empty run is found at once, so an empty path matches every group.
    for (size_t start = 0; start + run.size() <= names.size(); ++start) {
        if (std::equal(run.begin(), run.end(), names.begin() + static_cast<std::ptrdiff_t>(start))) {
            return true;
        }
    }
    return false;
}

} // namespace

float AudioMixer::DecibelsToGain(float decibels) {
    // 20 dB gives 10 and -20 dB gives 0.1. The formula alone would give 0.0001 at -80 dB, not
    // silence.
    return decibels <= kSilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

bool AudioMixer::Prepare() {
    if (prepared_) {
        return problems_.empty();
    }
    prepared_ = true;
    // Filled aside and moved into built_ only when no problem was found, so a faulty tree is never
    // reachable.
    std::vector<std::unique_ptr<AudioMixerGroup>> built;
    if (groups.empty()) {
        Problem("groups", "a mixer needs at least its root group");
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        const AudioMixerGroupData& group = groups[i];
        const std::string where = "groups/" + std::to_string(i);
        if (group.name.empty() || group.name.find('/') != std::string::npos) {
            Problem(where + "/name", "a group needs a name without '/'");
        } else if (FindGroup(group.name) != static_cast<int>(i)) {
            // FindGroup returns the first match, so a different index means an earlier group has
            // this name.
            Problem(where + "/name", "a second group is named \"" + group.name + "\"");
        }
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(group.volume >= kSilentDecibels && group.volume <= kMaxDecibels)) {
            Problem(where + "/volume", "must lie in -80..20 dB");
        }
        AudioMixerGroup* parent = nullptr;
        if (i == 0) {
            if (!group.parent.empty()) {
                Problem(where + "/parent", "the first group is the root and has no parent");
            }
        } else {
            // The parent must have a smaller index: its node then already exists in built, and no
            // cycle can form.
            const int index = FindGroup(group.parent);
            if (group.parent.empty()) {
                Problem(where + "/parent", "only the first group is a root; name the group this one feeds");
            } else if (index < 0 || index >= static_cast<int>(i)) {
                Problem(where + "/parent", "no group \"" + group.parent + "\" listed before this one");
            } else {
                parent = built[static_cast<size_t>(index)].get();
            }
        }
        // Added even when the entry has a problem, which keeps built parallel to groups for the
        // parent lookup of later entries.
        built.push_back(std::make_unique<AudioMixerGroup>(*this, group.name, parent, group.volume));
    }
    std::set<std::string, std::less<>> names;
    for (size_t i = 0; i < exposedParameters.size(); ++i) {
        const AudioMixerExposedParameter& parameter = exposedParameters[i];
        const std::string where = "exposedParameters/" + std::to_string(i);
        if (parameter.name.empty() || !names.insert(parameter.name).second) {
            Problem(where + "/name", "needs a name of its own, got \"" + parameter.name + "\"");
        }
        if (FindGroup(parameter.group) < 0) {
            Problem(where + "/group", "no group \"" + parameter.group + "\"");
        }
    }
    if (problems_.empty()) {
        built_ = std::move(built);
    }
    return problems_.empty();
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view name) const {
    if (built_.empty()) {
        return nullptr;
    }
    for (const AudioMixerExposedParameter& parameter : exposedParameters) {
        if (parameter.name == name) {
            // Prepare has checked that the group exists, so the index is not -1 as long as both
            // lists stay unchanged afterwards.
            return built_[static_cast<size_t>(FindGroup(parameter.group))].get();
        }
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    AudioMixerGroup* group = Exposed(name);
    if (group == nullptr) {
        return false;
    }
    group->SetVolume(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const AudioMixerGroup* group = Exposed(name);
    if (group == nullptr) {
        return false;
    }
    decibels = group->volume();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    AudioMixerGroup* group = Exposed(name);
    if (group == nullptr) {
        return false;
    }
    // SetVolume changes only the built group, so the entry in groups still holds the level to
    // return to.
    group->SetVolume(groups[static_cast<size_t>(FindGroup(group->name()))].volume);
    return true;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    const std::vector<std::string_view> run = Split(subPath);
    std::vector<AudioMixerGroup*> out;
    for (const auto& group : built_) {
        if (ContainsRun(Split(group->path()), run)) {
            out.push_back(group.get());
        }
    }
    return out;
}

AudioMixer* AudioMixer::Load(std::string_view path, std::vector<LoadError>& errors) {
    Asset* asset = AssetDatabase::LoadAsset(path, errors);
    if (asset == nullptr) {
        return nullptr;
    }
    auto* mixer = dynamic_cast<AudioMixer*>(asset);
    if (mixer == nullptr) {
        errors.push_back(LoadError{std::string(path), "/type", "expected an AudioMixer asset"});
        return nullptr;
    }
    if (!mixer->Prepare()) {
        errors.insert(errors.end(), mixer->problems().begin(), mixer->problems().end());
        return nullptr;
    }
    return mixer;
}

void AudioMixer::Problem(const std::string& where, std::string message) {
    // "groups/2/volume" becomes "/fields/groups/2/volume"; a mixer without a path is reported by
    // its name.
    LoadError error{path().empty() ? name() : path(), "/fields/" + where, std::move(message)};
    Log::Error("audio mixer " + error.ToString());
    problems_.push_back(std::move(error));
}

} // namespace engine
