#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorLayerPlayback.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

// The transforms one animator drives and the pose it blends for them each frame. Lookups of the
// clips' child paths happen once, in Bind.
class AnimatorPose {
public:
    // Finds every transform the controller's clips animate below `root` and remembers its current
    // local placement as the rest pose. Paths that match nothing are reported once, naming `owner`.
    void Bind(Transform& root, const AnimatorController& controller, const std::string& owner);
    void Clear();

    // Samples each layer's playing states, cross-fades them, stacks the layers by weight and writes
    // the local placements. A bound property no playing clip animates goes back to its rest value;
    // a transform moved out from under `root` (a dropped weapon) is left alone.
    void Apply(const Transform& root, const AnimatorController& controller,
               const std::vector<AnimatorLayerPlayback>& layers);

    size_t boundCount() const { return targets_.size(); }

private:
    // A target's value: its rotation, or its position or scale in x, y and z.
    struct Value {
        Quaternion rotation;
        Vector3 vector() const { return {rotation.x, rotation.y, rotation.z}; }
        void SetVector(const Vector3& value) {
            rotation.x = value.x;
            rotation.y = value.y;
            rotation.z = value.z;
        }
    };
    struct Target {
        Ref<Transform> bone; // null when the path matched nothing
        TransformProperty property = TransformProperty::Position;
    };
    // What a write needs of a target, side by side: the bone while it is alive and below the root
    // (else null), and the last value written to it with what the bone kept of it, so an unchanged
    // pose is not written again and the bone (and what hangs below it) stays up to date.
    struct Written {
        Transform* bone = nullptr;
        TransformProperty property = TransformProperty::Position;
        bool done = false;
        Value in;
        Value out;
    };
    static constexpr char kSampledByCurrent = 1;
    static constexpr char kSampledByNext = 2;

    // Writes the sampled targets' values into `out` and marks them with `mark`; a target first
    // sampled in this layer joins touched_.
    void Sample(const AnimatorLayer& layer, size_t layerIndex, const AnimatorLayerPlayback::Cursor& cursor,
                std::vector<Value>& out, char mark);
    static Value Blend(TransformProperty property, const Value& a, const Value& b, float t);
    static void Write(Written& written, const Value& value);

    // Each frame walks these in order, over every animator: kept apart and small, so a frame
    // touches few cache lines per bone.
    std::vector<Target> targets_;
    std::vector<Value> rest_;
    std::vector<Written> written_;
    std::vector<std::vector<std::vector<int>>> curveTargets_; // [layer][state][curve]
    std::vector<Value> result_;
    std::vector<Value> current_;
    std::vector<Value> next_;
    // Which of the two states sampled each target in the layer being blended, and the targets
    // sampled in it, in the order first sampled: only those are blended, and cleared after.
    std::vector<char> sampled_;
    std::vector<int> touched_;
    // The bones in written_ hold as of this hierarchy version: the bones are watched, so being
    // freed or reparented moves it on, and the writes need no handle lookups while it holds.
    uint64_t bonesVersion_ = 0;
    const Transform* bonesOf_ = nullptr;
};

} // namespace engine
