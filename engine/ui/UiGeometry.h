#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Keeps the points p with dot(p - point, normal) >= 0.
struct HalfPlane {
    Vector2 point;
    Vector2 normal;
};

// A convex region: the intersection of its half-planes (none: everything).
using ClipRegion = std::vector<HalfPlane>;

// Outlines and clip regions for interface shapes, in local units, y up, counter-clockwise.
class UiGeometry {
public:
    static std::vector<Vector2> RectPoints(const UiRect& rect);
    // The radius is clamped to half the shorter side.
    static std::vector<Vector2> RoundedRectPoints(const UiRect& rect, float radius, int segmentsPerCorner);
    static std::vector<Vector2> CirclePoints(const Vector2& centre, float radius, int segments);
    // From fromDegrees to toDegrees (either direction), segments + 1 points.
    static std::vector<Vector2> ArcPoints(const Vector2& centre, float radius, float fromDegrees,
                                          float toDegrees, int segments);
    // Sutherland-Hodgman against one half-plane; convex stays convex.
    static std::vector<Vector2> Clip(const std::vector<Vector2>& polygon, const HalfPlane& plane);
    static std::vector<Vector2> Clip(std::vector<Vector2> polygon, const ClipRegion& region);

    // The part of `rect` a linear fill keeps: axis 0 horizontal, 1 vertical; fromMax fills from
    // the right or top edge.
    static ClipRegion LinearFill(const UiRect& rect, int axis, bool fromMax, float amount);
    // A pie of `amount` of a turn around `centre`, starting at startDegrees (counter-clockwise
    // from +x) and running clockwise or not. Split into convex pieces that overlap a hair so
    // their shared edge leaves no seam.
    static std::vector<ClipRegion> RadialFill(const Vector2& centre, float startDegrees, bool clockwise,
                                              float amount);
};

} // namespace engine
