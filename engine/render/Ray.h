#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// A half-line in world units; direction is unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
