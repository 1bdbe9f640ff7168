/*
 * Converts a mixer group reference to and from JSON by resolving the mixer asset and searching its
 * groups. A failed read leaves the target as it was; only null clears it.
 */
#include "engine/audio/AudioMixerGroupSerializer.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

void Serializer<Ref<AudioMixerGroup>>::Read(const Json& value, Ref<AudioMixerGroup>& out,
                                            LoadContext& context) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    if (!value.is_object() || value.size() != 2 || !value.contains("asset") || !value.contains("group") ||
        !value["group"].is_string()) {
        context.Error("expected {\"asset\": mixer file, \"group\": group name}, got " + DescribeJson(value));
        return;
    }
    // The resolver gets the asset key alone, as the group is looked up here afterwards.
    Object* object = context.ResolveReference(Json{{"asset", value["asset"]}});
    if (object == nullptr) {
        return;
    }
    auto* mixer = dynamic_cast<AudioMixer*>(object);
    if (mixer == nullptr) {
        context.Error("the asset " + detail::ReferenceLabel(object) + " is not an AudioMixer");
        return;
    }
    const std::string group = value["group"].get<std::string>();
    const std::vector<AudioMixerGroup*> matches = mixer->FindMatchingGroups(group);
    if (matches.empty()) {
        context.Error("the mixer " + detail::ReferenceLabel(object) + " has no group matching \"" + group +
                      "\"");
        return;
    }
    // Parents are listed before children, so "SFX" gives that group rather than one below it; an
    // empty name gives the root.
    out = matches.front();
}

Json Serializer<Ref<AudioMixerGroup>>::Write(const Ref<AudioMixerGroup>& value) {
    const AudioMixerGroup* group = value.get();
    if (group == nullptr) {
        return Json();
    }
    // The full path finds the same group again on reading.
    return Json{{"asset", group->audioMixer().path()}, {"group", group->path()}};
}

} // namespace engine
