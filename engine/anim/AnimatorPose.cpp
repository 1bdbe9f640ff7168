/*
 * Turns the playing states of all layers into one pose and writes it to the bones. Bind gives each
 * pair of bone path and property one target index, and the rest, sample, result and write lists
 * all share that index. Apply starts from the rest pose, lets Sample fill in the current and next
 * states of each layer, blends them, and lays the outcome over the layers below by weight. Bind
 * must run before Apply, and again when the controller's states or clips change, since the curve
 * map follows their order.
 */
#include "engine/anim/AnimatorPose.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SameBits.h"

namespace engine {

namespace {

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
    // Must stay a power of two, because the slot is picked by masking with kEntries - 1.
    static constexpr size_t kEntries = 1024;
    // One table serves all poses and has no lock, so blending must not run on two threads at once.
    static std::array<Entry, kEntries> table;
    // Four words for each rotation and one for the amount; this relies on Quaternion being exactly
    // four 32-bit floats.
    uint32_t words[9];
    std::memcpy(words, &a, sizeof a);
    std::memcpy(words + 4, &b, sizeof b);
    std::memcpy(words + 8, &t, sizeof t);
    uint32_t hash = 2166136261u;
    for (const uint32_t word : words) {
        hash = (hash ^ word) * 16777619u;
    }
    // The shift mixes high bits into the ten that are kept. Two blends that land in the same slot
    // replace each other, which costs a new Slerp but never gives a wrong result, as the full key
    // is compared.
    Entry& entry = table[(hash ^ (hash >> 15)) & (kEntries - 1)];
    if (entry.used && SameBits(entry.a, a) && SameBits(entry.b, b) && SameBits(entry.t, t)) {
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
    sampled_.clear();
    touched_.clear();
    // A null root matches no real one, so the next Apply looks up its bones afresh.
    bonesVersion_ = 0;
    bonesOf_ = nullptr;
}

void AnimatorPose::Bind(Transform& root, const AnimatorController& controller, const std::string& owner) {
    Clear();
    // Two clips that both rotate "Arm" share one target, which is what lets their states blend; a
    // position curve on "Arm" gets another.
    std::map<std::pair<std::string, TransformProperty>, int> known;
    std::set<std::string> missing;
    for (const AnimatorLayer& layer : controller.layers) {
        std::vector<std::vector<int>>& layerTargets = curveTargets_.emplace_back();
        for (const AnimatorState& state : layer.states) {
            std::vector<int>& stateTargets = layerTargets.emplace_back();
            const AnimationClip* clip = state.clip.get();
            // The empty list added above stays, so that the lists still line up with the state
            // indices.
            if (clip == nullptr) {
                continue;
            }
            for (const TransformCurve& curve : clip->curves) {
                const auto key = std::make_pair(curve.path, curve.property);
                auto found = known.find(key);
                if (found == known.end()) {
                    Transform* bone = curve.path.empty() ? &root : root.Find(curve.path);
                    // The set keeps it to one warning per path, even if position, rotation and
                    // scale curves all name the missing child.
                    if (bone == nullptr && missing.insert(curve.path).second) {
                        Log::Warning(owner + ": the animated child \"" + curve.path + "\" does not exist");
                    }
                    if (bone != nullptr) {
                        bone->WatchHierarchy();
                    }
                    // A missing bone still gets a target, so each curve has an entry in the map;
                    // its null bone is skipped when writing.
                    Target target;
                    target.bone = bone;
                    target.property = curve.property;
                    // The rest pose is whatever the bone holds at this moment, so binding in the
                    // middle of an animation would make that pose the base of later blends.
                    Value rest;
                    if (bone != nullptr) {
                        switch (curve.property) {
                        case TransformProperty::Position:
                            rest.SetVector(bone->localPosition());
                            break;
                        case TransformProperty::Rotation:
                            rest.rotation = bone->localRotation();
                            break;
                        case TransformProperty::Scale:
                            rest.SetVector(bone->localScale());
                            break;
                        }
                    }
                    found = known.emplace(key, static_cast<int>(targets_.size())).first;
                    targets_.push_back(target);
                    rest_.push_back(rest);
                    Written written;
                    written.property = curve.property;
                    written_.push_back(written);
                }
                stateTargets.push_back(found->second);
            }
        }
    }
    result_.resize(targets_.size());
    current_.resize(targets_.size());
    next_.resize(targets_.size());
    // Zero marks mean that no state has sampled the target. Apply counts on finding them all zero
    // at the start of each layer and puts them back afterwards.
    sampled_.assign(targets_.size(), 0);
    touched_.reserve(targets_.size());
}

// Writes the state's curve values into `out` by target index and sets `mark` on each target it
// reached. Targets without a curve keep old data in `out`, so readers must look at the mark first.
void AnimatorPose::Sample(const AnimatorLayer& layer, size_t layerIndex,
                          const AnimatorLayerPlayback::Cursor& cursor, std::vector<Value>& out, char mark) {
    const auto stateIndex = static_cast<size_t>(cursor.state);
    const AnimatorState& state = layer.states[stateIndex];
    const AnimationClip* clip = state.clip.get();
    if (clip == nullptr) {
        return;
    }
    const float time = clip->WrapTime(cursor.time + cursor.offset, state.loops());
    // The cache belongs to the clip, so animators at the same clip time share its values. A value
    // is current when its stamp equals the cache's stamp.
    AnimationClip::SampleCache& cache = clip->SampleCacheAt(time);
    const std::vector<int>& map = curveTargets_[layerIndex][stateIndex];
    // Takes the shorter list, so a clip whose curve count changed after Bind cannot read past the
    // map.
    const size_t count = std::min(clip->curves.size(), map.size());
    for (size_t c = 0; c < count; ++c) {
        AnimationClip::CurveSample& shared = cache.curves[c];
        const auto t = static_cast<size_t>(map[c]);
        if (shared.valueStamp != cache.stamp) {
            shared.value = clip->curves[c].Evaluate(time);
            shared.valueStamp = cache.stamp;
        }
        if (clip->curves[c].property == TransformProperty::Rotation) {
            if (shared.rotationStamp != cache.stamp) {
                // The Euler conversion is repeated only if the degrees differ from those last
                // converted; a stamp of 0 means there was no earlier conversion. A constant curve
                // is thus converted once, however often the time changes.
                if (shared.rotationStamp == 0 || !SameBits(shared.rotationDegrees, shared.value)) {
                    shared.rotationDegrees = shared.value;
                    shared.rotation = Quaternion::Euler(shared.value);
                }
                shared.rotationStamp = cache.stamp;
            }
            out[t].rotation = shared.rotation;
        } else {
            out[t].SetVector(shared.value);
        }
        // The target is listed on its first mark only, so a bone animated by both states is
        // blended once.
        if (sampled_[t] == 0) {
            touched_.push_back(static_cast<int>(t));
        }
        sampled_[t] = static_cast<char>(sampled_[t] | mark);
    }
}

AnimatorPose::Value AnimatorPose::Blend(TransformProperty property, const Value& a, const Value& b, float t) {
    Value out;
    if (property == TransformProperty::Rotation) {
        out.rotation = SlerpRecalled(a.rotation, b.rotation, t);
    } else {
        out.SetVector(Vector3::Lerp(a.vector(), b.vector(), t));
    }
    return out;
}

void AnimatorPose::Apply(const Transform& root, const AnimatorController& controller,
                         const std::vector<AnimatorLayerPlayback>& layers) {
    // Starting from rest each time lets a bone that no state animates any more return to its rest
    // value instead of keeping last frame's.
    result_ = rest_;
    for (size_t l = 0; l < layers.size() && l < curveTargets_.size(); ++l) {
        const AnimatorLayerPlayback& playback = layers[l];
        const float weight = l == 0 ? 1.0f : playback.weight;
        // Skipping before Sample leaves no marks behind for the next layer.
        if (weight <= 0.0f) {
            continue;
        }
        const AnimatorLayer& layer = controller.layers[l];
        touched_.clear();
        Sample(layer, l, playback.current(), current_, kSampledByCurrent);
        if (const AnimatorLayerPlayback::Cursor* next = playback.next()) {
            Sample(layer, l, *next, next_, kSampledByNext);
            // A target only one of the two states animates blends from the layers below.
            const float blend = playback.blend();
            for (const int index : touched_) {
                const auto t = static_cast<size_t>(index);
                const Value& from = (sampled_[t] & kSampledByCurrent) != 0 ? current_[t] : result_[t];
                const Value& to = (sampled_[t] & kSampledByNext) != 0 ? next_[t] : result_[t];
                // With 0 from below, 10 in the current state, no curve in the next one and a blend
                // of 0.25, this gives 7.5; a layer weight of 0.5 then brings the result to 3.75.
                current_[t] = Blend(written_[t].property, from, to, blend);
            }
        }
        for (const int index : touched_) {
            const auto t = static_cast<size_t>(index);
            result_[t] = Blend(written_[t].property, result_[t], current_[t], weight);
            // Clears the marks for the next layer, which reuses the same buffers.
            sampled_[t] = 0;
        }
    }
    // Checking every bone's ancestry is kept for when the hierarchy version or the root has
    // changed. A bone that is gone or no longer under the root gets a null pointer and is left
    // alone until a later check finds it there again.
    if (bonesVersion_ != Transform::hierarchyVersion() || bonesOf_ != &root) {
        for (size_t t = 0; t < targets_.size(); ++t) {
            Transform* bone = targets_[t].bone.get();
            written_[t].bone = bone != nullptr && bone->IsChildOf(&root) ? bone : nullptr;
        }
        bonesVersion_ = Transform::hierarchyVersion();
        bonesOf_ = &root;
    }
    for (size_t t = 0; t < written_.size(); ++t) {
        if (written_[t].bone != nullptr) {
            Write(written_[t], result_[t]);
        }
    }
}

// Skips the write when the value equals the last one written and the bone still holds what that
// write left. Both tests are needed: the second notices that other code has moved the bone, and
// the pose is then written again.
void AnimatorPose::Write(Written& written, const Value& value) {
    Transform& bone = *written.bone;
    switch (written.property) {
    case TransformProperty::Position:
        if (written.done && SameBits(value.vector(), written.in.vector()) &&
            SameBits(bone.localPosition(), written.out.vector())) {
            return;
        }
        bone.SetLocalPosition(value.vector());
        // Read back from the bone rather than copied from the value, so the comparison still works
        // if the setter stores something slightly different.
        written.out.SetVector(bone.localPosition());
        break;
    case TransformProperty::Rotation:
        if (written.done && SameBits(value.rotation, written.in.rotation) &&
            SameBits(bone.localRotation(), written.out.rotation)) {
            return;
        }
        bone.SetLocalRotation(value.rotation);
        written.out.rotation = bone.localRotation();
        break;
    case TransformProperty::Scale:
        if (written.done && SameBits(value.vector(), written.in.vector()) &&
            SameBits(bone.localScale(), written.out.vector())) {
            return;
        }
        bone.SetLocalScale(value.vector());
        written.out.SetVector(bone.localScale());
        break;
    }
    written.in = value;
    written.done = true;
}

} // namespace engine
