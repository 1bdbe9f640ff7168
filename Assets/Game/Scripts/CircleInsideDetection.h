#pragma once

#include <span>

#include "engine/core/Vector2.h"

// Point-in-polygon on the ground plane (x, z as x, y).
class CircleInsideDetection {
public:
    // Even-odd crossing rule with strict comparisons: points on the low-x and low-y edges of an
    // axis-aligned polygon count as inside, on the high ones as outside. Fewer than three corners
    // contain nothing.
    static bool IsPointInPolygon(engine::Vector2 point, std::span<const engine::Vector2> polygon);
};
