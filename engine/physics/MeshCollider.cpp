/*
 * Turns a vertex and index list, or a built-in primitive, into a Bullet shape and into world-space
 * triangles. LocalMesh is the common source for both CreateShape and AppendTriangles, so bad
 * triangles are filtered in one place. SetMesh swaps the lists and bumps a version number that
 * shapeParams hands out along with the convex flag and the primitive.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/core/Log.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PrimitiveMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Hull margins lie outside the points; keep them small so the hull stays true to the mesh.
constexpr float kHullMargin = 0.01f;
} // namespace

void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    // A new mesh may log its own bad triangles once more.
    reported_ = false;
    // The mask wraps the count after 16777215, since a float holds every whole number only up to
    // 2^24.
    meshVersion_ = (meshVersion_ + 1) & 0xFFFFFFu; // stays exact as a float
}

Collider::ShapeParams MeshCollider::shapeParams() const {
    return {static_cast<float>(meshVersion_), convex ? 1.0f : 0.0f, static_cast<float>(primitive), 0.0f};
}

// Appends to the output in the Custom case, so indices are shifted by the vertices already there:
// with 8 present, index 2 becomes 10.
void MeshCollider::LocalMesh(std::vector<Vector3>& outVertices, std::vector<int>& outTriangles) const {
    switch (primitive) {
    case MeshPrimitive::Cube:
        PrimitiveMesh::Box(Vector3::zero(), Vector3(0.5f, 0.5f, 0.5f), outVertices, outTriangles);
        return;
    case MeshPrimitive::Quad:
        PrimitiveMesh::Quad(outVertices, outTriangles);
        return;
    case MeshPrimitive::Plane:
        PrimitiveMesh::Plane(outVertices, outTriangles);
        return;
    case MeshPrimitive::Custom:
        break;
    }
    const int base = static_cast<int>(outVertices.size());
    outVertices.insert(outVertices.end(), vertices.begin(), vertices.end());
    const int count = static_cast<int>(vertices.size());
    // Starts with the one or two leftover indices that form no full triangle, and each bad
    // triangle adds three. Seven indices with one bad triangle give 1 + 3 = 4 dropped.
    size_t dropped = triangles.size() % 3;
    // Written as i + 2 < size because size - 2 would wrap round on an empty list.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            dropped += 3;
            continue;
        }
        outTriangles.insert(outTriangles.end(), {base + a, base + b, base + c});
    }
    if (dropped > 0 && !reported_) {
        reported_ = true;
        Log::Error("MeshCollider on '" + gameObject()->name() + "': " + std::to_string(dropped) + " of " +
                   std::to_string(triangles.size()) +
                   " triangle indices ignored (each triangle needs three "
                   "indices below the vertex count " +
                   std::to_string(count) + ")");
    }
}

void MeshCollider::AppendTriangles(std::vector<Vector3>& outVertices, std::vector<int>& outTriangles) const {
    std::vector<Vector3> local;
    std::vector<int> localTriangles;
    LocalMesh(local, localTriangles);
    for (Vector3& v : local) {
        v += center;
    }
    AppendWorld(local, localTriangles, outVertices, outTriangles);
}

// Scale is baked into the vertices here, while center is not added, unlike in AppendTriangles.
std::unique_ptr<ColliderShape> MeshCollider::CreateShape(const Vector3& scale, bool convexOnly) const {
    std::vector<Vector3> local;
    std::vector<int> localTriangles;
    LocalMesh(local, localTriangles);
    auto shape = std::make_unique<ColliderShape>();
    for (const Vector3& v : local) {
        shape->vertices.insert(shape->vertices.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
    }
    // A hull needs only points, so this branch tests for vertices and ignores the triangle list.
    // Without points, a compound shape with no children stands in and touches nothing.
    if (convex || convexOnly) {
        if (local.empty()) {
            shape->shape = std::make_unique<btCompoundShape>();
            return shape;
        }
        auto hull = std::make_unique<btConvexHullShape>(
            shape->vertices.data(), static_cast<int>(local.size()), static_cast<int>(3 * sizeof(btScalar)));
        hull->setMargin(kHullMargin);
        shape->shape = std::move(hull);
        return shape;
    }
    if (localTriangles.empty()) {
        shape->shape = std::make_unique<btCompoundShape>();
        return shape;
    }
    // Bullet's index array and the BVH shape built on it keep pointers rather than copies. The
    // indices therefore move into the ColliderShape before their address is taken, and neither
    // buffer may be resized while the shape lives.
    shape->indices = std::move(localTriangles);
    shape->mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(shape->indices.size() / 3), shape->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(local.size()), shape->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    shape->shape = std::make_unique<btBvhTriangleMeshShape>(shape->mesh.get(), true);
    return shape;
}

} // namespace engine
