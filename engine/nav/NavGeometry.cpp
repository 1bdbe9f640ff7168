/*
 * Gathers the colliders of the running scenes into the ground triangles and obstacle footprints of
 * a navigation build, and compares two such collections. Collect filters and sorts the colliders,
 * then treats them in one of two ways: obstacles become a convex outline with a height range,
 * while ground is appended to shared vertex and index arrays. Both ways record a Source in serial
 * order, and Changes depends on that order to walk two collections side by side.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

constexpr int kRoundObstacleSides = 12;

struct Point2 {
    float x;
    float z;
};

// Positive when o, a, b turn from x towards z, negative for the other way, zero on a line: (0,0),
// (1,0), (0,1) gives 1.
float Cross(const Point2& o, const Point2& a, const Point2& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Convex hull by Andrew's monotone chain, counter-clockwise seen from above.
std::vector<Point2> Hull(std::vector<Point2> points) {
    std::sort(points.begin(), points.end(),
              [](const Point2& a, const Point2& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
    if (points.size() < 3) {
        return points;
    }
    std::vector<Point2> hull(2 * points.size());
    size_t k = 0;
    for (const Point2& p : points) {
        // Popping on zero too drops points that lie along an edge.
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    // The upper pass runs back from the second-last point, and upperStart keeps it from popping
    // the finished lower chain. For a unit square the lower pass leaves (0,0), (1,0), (1,1); this
    // one adds (0,1) and then (0,0) again, the repeat that the resize cuts off.
    for (size_t i = points.size() - 1, upperStart = k + 1; i-- > 0;) {
        while (k >= upperStart && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

NavGeometry::Obstacle ObstacleOf(const Collider& collider, float climb) {
    std::vector<Vector3> corners;
    std::vector<int> unused;
    collider.AppendTriangles(corners, unused);
    std::vector<Point2> points;
    NavGeometry::Obstacle obstacle;
    if (corners.empty()) {
        // Round shapes: a polygon around their box, wide enough to cover the circle.
        const Bounds box = collider.bounds();
        // The polygon's edge middles lie at radius times cos(15°), so dividing by that cosine puts
        // them on the circle: an extent of 0.5 gives corners at about 0.518.
        const float radius =
            std::max(box.extents.x, box.extents.z) / std::cos(3.14159265f / kRoundObstacleSides);
        for (int i = 0; i < kRoundObstacleSides; ++i) {
            const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kRoundObstacleSides;
            points.push_back(
                {box.center.x + radius * std::cos(angle), box.center.z + radius * std::sin(angle)});
        }
        obstacle.minY = box.min().y;
        obstacle.maxY = box.max().y;
    } else {
        obstacle.minY = corners[0].y;
        obstacle.maxY = corners[0].y;
        for (const Vector3& corner : corners) {
            points.push_back({corner.x, corner.z});
            obstacle.minY = std::min(obstacle.minY, corner.y);
            obstacle.maxY = std::max(obstacle.maxY, corner.y);
        }
    }
    // The ground under an obstacle may sit a step below its bottom.
    obstacle.minY -= climb;
    const std::vector<Point2> hull = Hull(points);
    // Starting from a hull corner keeps the world origin out of the box; the lowered minY is part
    // of it.
    Vector3 low(hull.empty() ? 0.0f : hull[0].x, obstacle.minY, hull.empty() ? 0.0f : hull[0].z);
    Vector3 high(low.x, obstacle.maxY, low.z);
    for (const Point2& p : hull) {
        obstacle.polygon.insert(obstacle.polygon.end(), {p.x, obstacle.minY, p.z});
        low = Vector3::Min(low, Vector3(p.x, obstacle.minY, p.z));
        high = Vector3::Max(high, Vector3(p.x, obstacle.maxY, p.z));
    }
    obstacle.bounds = Bounds::FromMinMax(low, high);
    return obstacle;
}

// Exact comparison: the smallest difference in a float counts as a change.
bool SameBounds(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

} // namespace

NavGeometry NavGeometry::Collect(const NavMeshBuildSettings& settings) {
    std::vector<Collider*> colliders;
    for (Scene* scene : SceneManager::runningScenes()) {
        for (GameObject* root : scene->rootGameObjects()) {
            for (Collider* collider : root->GetComponentsInChildren<Collider>()) {
                const int layer = collider->gameObject()->layer();
                if (collider->isActiveAndEnabled() && !collider->isTrigger &&
                    (settings.walkableLayers.Contains(layer) || settings.obstacleLayers.Contains(layer))) {
                    colliders.push_back(collider);
                }
            }
        }
    }
    // Changes merges by serial, and this order also decides the vertex order that the cache key
    // hashes.
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });

    NavGeometry geometry;
    bool first = true;
    for (const Collider* collider : colliders) {
        const int layer = collider->gameObject()->layer();
        Source source;
        source.serial = collider->serial();
        // Tested first, so a layer in both masks makes an obstacle; this matters because
        // walkableLayers defaults to everything.
        if (settings.obstacleLayers.Contains(layer)) {
            Obstacle obstacle = ObstacleOf(*collider, settings.agentClimb);
            source.bounds = obstacle.bounds;
            source.obstacle = true;
            geometry.obstacles.push_back(std::move(obstacle));
            geometry.sources.push_back(source);
            continue;
        }
        if (dynamic_cast<const BoxCollider*>(collider) == nullptr &&
            dynamic_cast<const MeshCollider*>(collider) == nullptr) {
            continue;
        }
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        collider->AppendTriangles(vertices, triangles);
        if (triangles.empty()) {
            continue;
        }
        // Collider indices start at 0, so they are shifted by the vertices already stored: 24
        // floats are 8 vertices, and index 2 becomes 10.
        const int base = static_cast<int>(geometry.vertices.size() / 3);
        Bounds box(vertices[0], Vector3::zero());
        for (const Vector3& v : vertices) {
            geometry.vertices.insert(geometry.vertices.end(), {v.x, v.y, v.z});
            box.Encapsulate(v);
        }
        for (int index : triangles) {
            geometry.triangles.push_back(base + index);
        }
        source.bounds = box;
        geometry.sources.push_back(source);
        if (first) {
            geometry.bounds = box;
            first = false;
        } else {
            geometry.bounds.Encapsulate(box);
        }
    }
    return geometry;
}

// Merges the two serial-sorted lists. With serials 3, 5 before and 5, 9 after, 3 reports its old
// box, 5 is compared, and 9 reports its new box.
std::vector<Bounds> NavGeometry::Changes(const NavGeometry& before, const NavGeometry& after) {
    std::vector<Bounds> changed;
    size_t i = 0;
    size_t j = 0;
    while (i < before.sources.size() || j < after.sources.size()) {
        const Source* old = i < before.sources.size() ? &before.sources[i] : nullptr;
        const Source* now = j < after.sources.size() ? &after.sources[j] : nullptr;
        if (old != nullptr && (now == nullptr || old->serial < now->serial)) {
            changed.push_back(old->bounds);
            ++i;
        } else if (now != nullptr && (old == nullptr || now->serial < old->serial)) {
            changed.push_back(now->bounds);
            ++j;
        } else {
            if (!SameBounds(old->bounds, now->bounds) || old->obstacle != now->obstacle) {
                // Both places count: the ground the collider left and the ground it now covers.
                changed.push_back(old->bounds);
                changed.push_back(now->bounds);
            }
            ++i;
            ++j;
        }
    }
    return changed;
}

} // namespace engine
