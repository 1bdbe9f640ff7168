#include "engine/anim/AnimatorPose.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Bit for bit: the engine's own equality allows for rounding, which a skipped write must not.
template <class T> bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Slerp of the same two rotations by the same amount always gives the same rotation, and
// animators playing a clip in step over the same rest pose (a squad standing idle) blend the very
// same values bone by bone. A small table of recent blends, keyed by their bits, saves the sines.
Quaternion SlerpRecalled(const Quaternion& a, const Quaternion& b, float t) {
    struct Entry {
        Quaternion a;
        Quaternion b;
        float t = 0.0f;
        bool used = false;
        Quaternion out;
    };
    static constexpr size_t kEntries = 1024;
    static std::array<Entry, kEntries> table;
    uint32_t words[9];
    std::memcpy(words, &a, sizeof a);
    std::memcpy(words + 4, &b, sizeof b);
    std::memcpy(words + 8, &t, sizeof t);
    uint32_t hash = 2166136261u;
    for (const uint32_t word : words) {
        hash = (hash ^ word) * 16777619u;
    }
    Entry& entry = table[(hash ^ (hash >> 15)) & (kEntries - 1)];
    if (entry.used && Same(entry.a, a) && Same(entry.b, b) && Same(entry.t, t)) {
        return entry.out;
    }
    entry.a = a;
    entry.b = b;
    entry.t = t;
    entry.used = true;
    entry.out = Quaternion::Slerp(a, b, t);
    return entry.out;
}
} // namespace

void AnimatorPose::Clear() {
    targets_.clear();
    rest_.clear();
    written_.clear();
    curveTargets_.clear();
    touched_.clear();
    liveBone_.clear();
    liveBoneVersion_ = 0;
    liveBoneOf_ = nullptr;
}

void AnimatorPose::Bind(Transform& root, const AnimatorController& controller, const std::string& owner) {
    Clear();
    std::map<std::pair<std::string, TransformProperty>, int> known;
    std::set<std::string> missing;
    for (const AnimatorLayer& layer : controller.layers) {
        std::vector<std::vector<CurveSlot>>& layerTargets = curveTargets_.emplace_back();
        for (const AnimatorState& state : layer.states) {
            std::vector<CurveSlot>& stateTargets = layerTargets.emplace_back();
            const AnimationClip* clip = state.clip.get();
            if (clip == nullptr) {
                continue;
            }
            for (const TransformCurve& curve : clip->curves) {
                const auto key = std::make_pair(curve.path, curve.property);
                auto found = known.find(key);
                if (found == known.end()) {
                    Transform* bone = curve.path.empty() ? &root : root.Find(curve.path);
                    if (bone == nullptr && missing.insert(curve.path).second) {
                        Log::Warning(owner + ": the animated child \"" + curve.path + "\" does not exist");
                    }
                    if (bone != nullptr) {
                        bone->WatchHierarchy();
                    }
                    Target target;
                    target.bone = bone;
                    target.property = curve.property;
                    Value rest;
                    if (bone != nullptr) {
                        rest.vector = curve.property == TransformProperty::Scale ? bone->localScale()
                                                                                 : bone->localPosition();
                        rest.rotation = bone->localRotation();
                    }
                    found = known.emplace(key, static_cast<int>(targets_.size())).first;
                    targets_.push_back(target);
                    rest_.push_back(rest);
                }
                CurveSlot& slot = stateTargets.emplace_back();
                slot.target = found->second;
            }
        }
    }
    result_.resize(targets_.size());
    current_.resize(targets_.size());
    next_.resize(targets_.size());
    currentStamp_.assign(targets_.size(), 0);
    nextStamp_.assign(targets_.size(), 0);
    touched_.reserve(targets_.size());
    written_.resize(targets_.size());
}

void AnimatorPose::Sample(const AnimatorLayer& layer, size_t layerIndex,
                          const AnimatorLayerPlayback::Cursor& cursor, std::vector<Value>& out,
                          std::vector<uint64_t>& stamps) {
    const AnimatorState& state = layer.states[static_cast<size_t>(cursor.state)];
    const AnimationClip* clip = state.clip.get();
    if (clip == nullptr) {
        return;
    }
    const float time = clip->WrapTime(cursor.time + cursor.offset, state.loops());
    AnimationClip::SampleCache& cache = clip->SampleCacheAt(time);
    std::vector<CurveSlot>& map = curveTargets_[layerIndex][static_cast<size_t>(cursor.state)];
    for (size_t c = 0; c < clip->curves.size() && c < map.size(); ++c) {
        CurveSlot& slot = map[c];
        AnimationClip::CurveSample& shared = cache.curves[c];
        const auto t = static_cast<size_t>(slot.target);
        if (shared.valueStamp != cache.stamp) {
            shared.value = clip->curves[c].Evaluate(time);
            shared.valueStamp = cache.stamp;
        }
        const Vector3& value = shared.value;
        if (targets_[t].property == TransformProperty::Rotation) {
            if (shared.rotationStamp != cache.stamp) {
                if (!slot.cached || !Same(slot.degrees, value)) {
                    slot.degrees = value;
                    slot.rotation = Quaternion::Euler(value);
                    slot.cached = true;
                }
                shared.rotation = slot.rotation;
                shared.rotationStamp = cache.stamp;
            }
            out[t].rotation = shared.rotation;
        } else {
            out[t].vector = value;
        }
        if (stamps[t] != pass_) {
            if (currentStamp_[t] != pass_ && nextStamp_[t] != pass_) {
                touched_.push_back(static_cast<int>(t));
            }
            stamps[t] = pass_;
        }
    }
}

AnimatorPose::Value AnimatorPose::Blend(const Target& target, const Value& a, const Value& b, float t) {
    Value out = a;
    if (target.property == TransformProperty::Rotation) {
        out.rotation = SlerpRecalled(a.rotation, b.rotation, t);
    } else {
        out.vector = Vector3::Lerp(a.vector, b.vector, t);
    }
    return out;
}

void AnimatorPose::Apply(const Transform& root, const AnimatorController& controller,
                         const std::vector<AnimatorLayerPlayback>& layers) {
    result_ = rest_;
    for (size_t l = 0; l < layers.size() && l < curveTargets_.size(); ++l) {
        const AnimatorLayerPlayback& playback = layers[l];
        const float weight = l == 0 ? 1.0f : playback.weight;
        if (weight <= 0.0f) {
            continue;
        }
        const AnimatorLayer& layer = controller.layers[l];
        ++pass_;
        touched_.clear();
        Sample(layer, l, playback.current(), current_, currentStamp_);
        if (const AnimatorLayerPlayback::Cursor* next = playback.next()) {
            Sample(layer, l, *next, next_, nextStamp_);
            // A target only one of the two states animates blends from the layers below.
            const float blend = playback.blend();
            for (const int index : touched_) {
                const auto t = static_cast<size_t>(index);
                const Value& from = currentStamp_[t] == pass_ ? current_[t] : result_[t];
                const Value& to = nextStamp_[t] == pass_ ? next_[t] : result_[t];
                current_[t] = Blend(targets_[t], from, to, blend);
            }
        }
        for (const int index : touched_) {
            const auto t = static_cast<size_t>(index);
            result_[t] = Blend(targets_[t], result_[t], current_[t], weight);
        }
    }
    if (liveBoneVersion_ != Transform::hierarchyVersion() || liveBoneOf_ != &root ||
        liveBone_.size() != targets_.size()) {
        liveBone_.resize(targets_.size());
        for (size_t t = 0; t < targets_.size(); ++t) {
            Transform* bone = targets_[t].bone.get();
            liveBone_[t] = bone != nullptr && bone->IsChildOf(&root) ? bone : nullptr;
        }
        liveBoneVersion_ = Transform::hierarchyVersion();
        liveBoneOf_ = &root;
    }
    for (size_t t = 0; t < targets_.size(); ++t) {
        if (Transform* bone = liveBone_[t]) {
            Write(*bone, targets_[t].property, written_[t], result_[t]);
        }
    }
}

void AnimatorPose::Write(Transform& bone, TransformProperty property, Written& written, const Value& value) {
    switch (property) {
    case TransformProperty::Position:
        if (written.done && Same(value.vector, written.in.vector) &&
            Same(bone.localPosition(), written.out.vector)) {
            return;
        }
        bone.SetLocalPosition(value.vector);
        written.out.vector = bone.localPosition();
        break;
    case TransformProperty::Rotation:
        if (written.done && Same(value.rotation, written.in.rotation) &&
            Same(bone.localRotation(), written.out.rotation)) {
            return;
        }
        bone.SetLocalRotation(value.rotation);
        written.out.rotation = bone.localRotation();
        break;
    case TransformProperty::Scale:
        if (written.done && Same(value.vector, written.in.vector) &&
            Same(bone.localScale(), written.out.vector)) {
            return;
        }
        bone.SetLocalScale(value.vector);
        written.out.vector = bone.localScale();
        break;
    }
    written.in = value;
    written.done = true;
}

} // namespace engine
