#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationKeyframe.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class TransformProperty { Position, Rotation, Scale };
enum class CurveInterpolation { Linear, Smooth };

// Animates one local property of one transform below the animated object. `path` names the child
// by its names from the animated object ("Body/ArmL"); empty means the animated object itself.
struct TransformCurve {
    std::string path;
    TransformProperty property = TransformProperty::Position;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<AnimationKeyframe> keys; // strictly ascending times, at least one

    // The value at `time` seconds; held at the first and last key outside their span. Smooth curves
    // are cubic with tangents from the neighbouring keys and flat at both ends.
    Vector3 Evaluate(float time) const;
};

} // namespace engine
