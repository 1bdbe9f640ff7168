#pragma once

#include "engine/core/Vector3.h"

// Arcs between two points, for thrown and flying objects.
class ParabolicTransition {
public:
    // Horizontal progress is clamped to the segment; at t = 0.5 the arc is `height` above it.
    static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t);
};
