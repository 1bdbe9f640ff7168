/*
 * Builds point outlines for interface shapes and the half-plane regions that cut them down to a
 * partial fill. The outlines are plain point lists whose last point joins back to the first,
 * except for an arc, which stays open. LinearFill and RadialFill only describe what to keep; Clip
 * does the cutting, one half-plane after another. Nothing here holds state, so the calls can come
 * in any order.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

Vector2 Direction(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

// The wedge from `from` counter-clockwise to `to`, at most half a turn wide.
ClipRegion Wedge(const Vector2& centre, float from, float to) {
    const Vector2 a = Direction(from);
    const Vector2 b = Direction(to);
    // From 0 to 90 the normals are (0, 1) and (1, 0), which keep the upper right quarter. Past
    // half a turn the intersection goes wrong: 0 to 270 would keep only the quarter from 90 to
    // 180.
    return {HalfPlane{centre, Vector2::Perpendicular(a)}, HalfPlane{centre, -Vector2::Perpendicular(b)}};
}

} // namespace

std::vector<Vector2> UiGeometry::RectPoints(const UiRect& rect) {
    return {{rect.xMin(), rect.yMin()},
            {rect.xMax(), rect.yMin()},
            {rect.xMax(), rect.yMax()},
            {rect.xMin(), rect.yMax()}};
}

std::vector<Vector2> UiGeometry::RoundedRectPoints(const UiRect& rect, float radius, int segmentsPerCorner) {
    // A 100 x 40 rect asked for radius 30 gets 20. Taking absolute sizes keeps the upper limit
    // from going below zero, which std::clamp does not allow.
    const float r = std::clamp(radius, 0.0f, std::min(std::abs(rect.width), std::abs(rect.height)) * 0.5f);
    if (r <= 0.01f) {
        return RectPoints(rect);
    }
    const int segments = std::max(1, segmentsPerCorner);
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(4 * (segments + 1)));
    const Vector2 centres[] = {{rect.xMax() - r, rect.yMin() + r},
                               {rect.xMax() - r, rect.yMax() - r},
                               {rect.xMin() + r, rect.yMax() - r},
                               {rect.xMin() + r, rect.yMin() + r}};
    // Start angle of each corner's arc, in the order of the centres: lower right, upper right,
    // upper left, lower left. The straight edges come from joining one arc's last point to the
    // next arc's first.
    const float starts[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            const float angle = starts[corner] + 90.0f * static_cast<float>(i) / static_cast<float>(segments);
            points.push_back(centres[corner] + Direction(angle) * r);
        }
    }
    return points;
}

std::vector<Vector2> UiGeometry::CirclePoints(const Vector2& centre, float radius, int segments) {
    const int count = std::max(3, segments);
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(count));
    // Stops short of 360 degrees, because that point would repeat the first one.
    for (int i = 0; i < count; ++i) {
        points.push_back(centre +
                         Direction(360.0f * static_cast<float>(i) / static_cast<float>(count)) * radius);
    }
    return points;
}

std::vector<Vector2> UiGeometry::ArcPoints(const Vector2& centre, float radius, float fromDegrees,
                                           float toDegrees, int segments) {
    const int count = std::max(1, segments);
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(count + 1));
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        points.push_back(centre + Direction(Mathf::LerpUnclamped(fromDegrees, toDegrees, t)) * radius);
    }
    return points;
}

std::vector<Vector2> UiGeometry::Clip(const std::vector<Vector2>& polygon, const HalfPlane& plane) {
    std::vector<Vector2> out;
    if (polygon.empty()) {
        return out;
    }
    out.reserve(polygon.size() + 2);
    auto side = [&](const Vector2& p) { return Vector2::Dot(p - plane.point, plane.normal); };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& current = polygon[i];
        const Vector2& next = polygon[(i + 1) % polygon.size()];
        const float sc = side(current);
        const float sn = side(next);
        if (sc >= 0.0f) {
            out.push_back(current);
        }
        // The signs differ here, so the divisor cannot be zero. With sc = 3 and sn = -1 the cut
        // lies at 3 / 4 of the edge. The normal's length cancels out, so it need not be a unit
        // vector.
        if ((sc >= 0.0f) != (sn >= 0.0f)) {
            out.push_back(Vector2::LerpUnclamped(current, next, sc / (sc - sn)));
        }
    }
    return out;
}

std::vector<Vector2> UiGeometry::Clip(std::vector<Vector2> polygon, const ClipRegion& region) {
    for (const HalfPlane& plane : region) {
        polygon = Clip(polygon, plane);
        // Fewer than three corners enclose no area, so the remaining planes cannot matter. An
        // empty region never gets here and returns the polygon whole.
        if (polygon.size() < 3) {
            return {};
        }
    }
    return polygon;
}

ClipRegion UiGeometry::LinearFill(const UiRect& rect, int axis, bool fromMax, float amount) {
    // For x from 0 to 200 and amount 0.25, the kept part is x <= 50, or x >= 150 with fromMax. The
    // plane point's other coordinate can be 0 because the normal ignores it.
    const float t = Mathf::Clamp01(amount);
    if (axis == 0) {
        return fromMax ? ClipRegion{{{rect.xMax() - rect.width * t, 0.0f}, {1.0f, 0.0f}}}
                       : ClipRegion{{{rect.xMin() + rect.width * t, 0.0f}, {-1.0f, 0.0f}}};
    }
    return fromMax ? ClipRegion{{{0.0f, rect.yMax() - rect.height * t}, {0.0f, 1.0f}}}
                   : ClipRegion{{{0.0f, rect.yMin() + rect.height * t}, {0.0f, -1.0f}}};
}

std::vector<ClipRegion> UiGeometry::RadialFill(const Vector2& centre, float startDegrees, bool clockwise,
                                               float amount) {
    const float sweep = Mathf::Clamp01(amount) * 360.0f;
    if (sweep <= 0.0f) {
        return {};
    }
    if (sweep >= 360.0f) {
        // One region without planes keeps everything, whereas the empty list above keeps nothing.
        return {ClipRegion{}};
    }
    // Counter-clockwise span [from, from + sweep].
    const float from = clockwise ? startDegrees - sweep : startDegrees;
    if (sweep <= 180.0f) {
        return {Wedge(centre, from, from + sweep)};
    }
    // A sweep of 270 from 0 gives 0 to 180 and 179.5 to 270. Near a full turn the overlap shrinks,
    // so the second wedge never exceeds the half turn that Wedge can express: a sweep of 359.8
    // leaves 0.2.
    const float overlap = std::min(0.5f, 360.0f - sweep);
    return {Wedge(centre, from, from + 180.0f), Wedge(centre, from + 180.0f - overlap, from + sweep)};
}

} // namespace engine
