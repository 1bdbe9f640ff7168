#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// One key of a transform curve: seconds into the clip and the value there (a local position, local
// Euler angles in degrees, or a local scale).
struct AnimationKeyframe {
    float time = 0.0f;
    Vector3 value;
};

} // namespace engine
