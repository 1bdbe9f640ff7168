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
    struct Value {
        Vector3 vector;
        Quaternion rotation;
    };
    struct Target {
        Ref<Transform> bone; // null when the path matched nothing
        TransformProperty property = TransformProperty::Position;
    };
    // The last value written to a target and what the bone kept of it: an unchanged pose is not
    // written again, so the bone (and what hangs below it) stays up to date.
    struct Written {
        bool done = false;
        Value in;
        Value out;
    };
    // One curve of one state: the target it drives and its last rotation, since most bones hold
    // still over stretches of a clip and turning angles into a rotation costs three sines.
    struct CurveSlot {
        int target = 0;
        bool cached = false;
        Vector3 degrees;
        Quaternion rotation;
    };

    // Writes the sampled targets' values into `out` and stamps them in `stamps` with the current
    // pass; a target first sampled in this pass joins touched_.
    void Sample(const AnimatorLayer& layer, size_t layerIndex, const AnimatorLayerPlayback::Cursor& cursor,
                std::vector<Value>& out, std::vector<uint64_t>& stamps);
    static Value Blend(const Target& target, const Value& a, const Value& b, float t);
    static void Write(Transform& bone, TransformProperty property, Written& written, const Value& value);

    // Each frame walks these in order, over every animator: kept apart and small, so a frame
    // touches few cache lines per bone.
    std::vector<Target> targets_;
    std::vector<Value> rest_;
    std::vector<Written> written_;
    std::vector<std::vector<std::vector<CurveSlot>>> curveTargets_; // [layer][state][curve]
    std::vector<Value> result_;
    std::vector<Value> current_;
    std::vector<Value> next_;
    // Which targets the current and the next state sampled in which layer pass, and the targets
    // either sampled in this pass, in the order first sampled: only those are blended.
    std::vector<uint64_t> currentStamp_;
    std::vector<uint64_t> nextStamp_;
    std::vector<int> touched_;
    uint64_t pass_ = 0;
    // Each target's bone while it is alive and still below the root (else null), as of a hierarchy
    // version: the bones are watched, so being freed or reparented moves the version on, and the
    // writes need no handle lookups while it holds.
    std::vector<Transform*> liveBone_;
    uint64_t liveBoneVersion_ = 0;
    const Transform* liveBoneOf_ = nullptr;
};

} // namespace engine
