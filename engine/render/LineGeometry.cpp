/*
 * Turns a line's world path into camera-dependent triangles. Build first measures the distance
 * along the path, then works out one side vector per point, and last emits six vertices per
 * segment. Width and colour follow the distance travelled rather than the point index, so unevenly
 * spaced points still taper evenly.
 */
#include "engine/render/LineGeometry.h"

#include "engine/core/Mathf.h"

namespace engine {

namespace {
Vector3 SideVector(const Vector3& tangent, const Vector3& point, const Vector3& viewPosition,
                   LineAlignment alignment, const Vector3& previous) {
    const Vector3 normal = alignment == LineAlignment::Flat ? Vector3::up() : (viewPosition - point);
    const Vector3 side = Vector3::Cross(normal, tangent).normalized();
    // Looking straight along the line (or a vertical flat line) leaves no side: keep the last one.
    return side.sqrMagnitude() > 0.0f ? side : previous;
}
} // namespace

size_t LineGeometry::Build(const LineRenderer& line, const Vector3& viewPosition,
                           std::vector<LineVertex>& out) {
    const std::vector<Vector3> path = line.WorldPath();
    if (path.size() < 2) {
        return 0;
    }
    // WorldPath() repeats the first point only for three or more positions, so a closed path has
    // at least four entries: a triangle gives 4.
    const bool closed = line.loop() && path.size() > 3;
    std::vector<float> distance(path.size(), 0.0f);
    for (size_t i = 1; i < path.size(); ++i) {
        distance[i] = distance[i - 1] + Vector3::Distance(path[i - 1], path[i]);
    }
    const float total = distance.back();
    // All points coincide; going on would divide by zero when t is computed.
    if (total <= 0.0f) {
        return 0;
    }
    const size_t last = path.size() - 1;
    std::vector<Vector3> sides(path.size());
    Vector3 previous = Vector3::right();
    for (size_t i = 0; i < path.size(); ++i) {
        // A closed loop's first and last points are the same point: give them the same tangent.
        const Vector3& before = i > 0 ? path[i - 1] : (closed ? path[last - 1] : path[i]);
        const Vector3& after = i < last ? path[i + 1] : (closed ? path[1] : path[i]);
        // The tangent runs from the previous neighbour to the next, so a corner's side vector
        // averages the directions of both segments.
        sides[i] =
            SideVector((after - before).normalized(), path[i], viewPosition, line.alignment(), previous);
        previous = sides[i];
    }
    auto vertex = [&](size_t i, float across) {
        const float t = distance[i] / total;
        const float width =
            line.widthMultiplier() * Mathf::LerpUnclamped(line.startWidth(), line.endWidth(), t);
        LineVertex v;
        // The offset is half the width each way: with width 0.2, across -1 and 1 land 0.1 to
        // either side of the path.
        v.position = path[i] + sides[i] * (across * width * 0.5f);
        v.distance = distance[i];
        v.across = across;
        v.width = width;
        v.color = Color::Lerp(line.startColor(), line.endColor(), t);
        return v;
    };
    const size_t before = out.size();
    for (size_t i = 0; i < last; ++i) {
        if (distance[i + 1] <= distance[i]) {
            continue; // repeated point
        }
        const LineVertex a = vertex(i, -1.0f);
        const LineVertex b = vertex(i, 1.0f);
        const LineVertex c = vertex(i + 1, 1.0f);
        const LineVertex d = vertex(i + 1, -1.0f);
        out.insert(out.end(), {a, b, c, a, c, d});
    }
    return out.size() - before;
}

} // namespace engine
