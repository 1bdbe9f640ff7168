#pragma once

#include <string>

#include "engine/assets/Serializer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Ref.h"

namespace engine {

// A mixer group in data: {"asset": "Assets/.../Mixer.json", "group": "SFX"} (the first group
// matching that path), or null.
template <> struct Serializer<Ref<AudioMixerGroup>> {
    static std::string TypeName() { return "mixer group"; }
    static void Read(const Json& value, Ref<AudioMixerGroup>& out, LoadContext& context);
    static Json Write(const Ref<AudioMixerGroup>& value);
    static void Clone(const Ref<AudioMixerGroup>& source, Ref<AudioMixerGroup>& target, const CloneContext&) {
        target = source; // groups are shared, never part of a copied tree
    }
};

} // namespace engine
