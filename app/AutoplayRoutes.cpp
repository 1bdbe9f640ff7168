/*
 * Answers the bot's questions about walkable ground by asking the navigation mesh for paths.
 * Ground points are (x, z) pairs in a Vector2, so a query lifts them to height 0 and drops the
 * height from what comes back. No results are kept between calls.
 */
#include "app/AutoplayRoutes.h"

#include <algorithm>
#include <limits>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace looplegion::autoplay {

namespace {
constexpr float kArrivedWithin = 0.75f; // a way that ends farther from its target falls short
constexpr float kOnLine = 0.15f;        // how far a straight way's corners may stray from the line

engine::Vector3 Lift(const engine::Vector2& p) {
    return {p.x, 0.0f, p.y};
}

engine::Vector2 Drop(const engine::Vector3& p) {
    return {p.x, p.z};
}

// True guarantees at least one corner, which the callers need before they use front() and back().
bool Path(const engine::Vector2& from, const engine::Vector2& to, engine::NavMeshPath& path) {
    return engine::NavMesh::hasMesh() &&
           engine::NavMesh::CalculatePath(Lift(from), Lift(to), engine::NavMesh::AllAreas, path) &&
           !path.corners.empty();
}
} // namespace

// `length` holds the squared length. Clamping t keeps the nearest point on the segment: for p (5,
// 4), a (0, 0), b (2, 0), t is 10 / 4, clamped to 1, and the distance to b is 5. A segment of
// almost no length is measured from a.
float DistanceToSegment(const engine::Vector2& p, const engine::Vector2& a, const engine::Vector2& b) {
    const engine::Vector2 ab = b - a;
    const float length = ab.sqrMagnitude();
    const float t = length < 1e-6f ? 0.0f : std::clamp(engine::Vector2::Dot(p - a, ab) / length, 0.0f, 1.0f);
    return engine::Vector2::Distance(p, a + ab * t);
}

std::vector<engine::Vector2> Route(const engine::Vector2& from, const engine::Vector2& to) {
    engine::NavMeshPath path;
    std::vector<engine::Vector2> corners;
    if (!Path(from, to, path)) {
        return corners;
    }
    // Corner 0 is the start, so it is left out; a path of one corner gives an empty list.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        corners.push_back(Drop(path.corners[i]));
    }
    return corners;
}

float RouteLength(const engine::Vector2& from, const engine::Vector2& to) {
    engine::NavMeshPath path;
    if (!Path(from, to, path) || engine::Vector2::Distance(Drop(path.corners.back()), to) > kArrivedWithin) {
        return std::numeric_limits<float>::infinity();
    }
    float length = 0.0f;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        length += engine::Vector2::Distance(Drop(path.corners[i - 1]), Drop(path.corners[i]));
    }
    return length;
}

bool StraightWay(const engine::Vector2& a, const engine::Vector2& b) {
    engine::NavMeshPath path;
    // Both ends are checked, since a path may start or stop on mesh some way off the points asked
    // for.
    if (!Path(a, b, path) || engine::Vector2::Distance(Drop(path.corners.back()), b) > kArrivedWithin ||
        engine::Vector2::Distance(Drop(path.corners.front()), a) > kArrivedWithin) {
        return false;
    }
    // A detour shows as a corner off the line: from (0, 0) to (10, 0), a corner at (5, 0.2) fails.
    for (const engine::Vector3& corner : path.corners) {
        if (DistanceToSegment(Drop(corner), a, b) > kOnLine) {
            return false;
        }
    }
    return true;
}

std::optional<engine::Vector2> Walkable(const engine::Vector2& point, float within) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::hasMesh() || !engine::NavMesh::SamplePosition(Lift(point), hit, within)) {
        return std::nullopt;
    }
    // Measured again without the height, so the result keeps within the caller's limit on the
    // ground plane.
    const engine::Vector2 found = Drop(hit.position);
    if (engine::Vector2::Distance(found, point) > within) {
        return std::nullopt;
    }
    return found;
}

} // namespace looplegion::autoplay
