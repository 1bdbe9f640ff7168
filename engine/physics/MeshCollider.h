#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Which mesh a MeshCollider uses: its own lists, or a built-in one (Cube: 1×1×1; Quad: 1×1 in XY
// facing -Z; Plane: 10×10 in XZ facing +Y; all centred on the origin).
enum class MeshPrimitive { Custom, Cube, Quad, Plane };

// A triangle mesh in local units. Concave meshes serve static ground and walls; on a rigid body
// or as a trigger the convex hull of the vertices is used (as it is when `convex` is set); a hull
// stands 0.01 units proud of its points.
// Faces are wound so that Cross(v1 - v0, v2 - v0) points out of the surface.
class MeshCollider : public Collider {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles; // three vertex indices per triangle
    bool convex = false;
    MeshPrimitive primitive = MeshPrimitive::Custom;

    // Replaces the mesh of a live collider (assigning the lists directly is seen only on enable).
    void SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles);
    // The mesh in local space: the primitive's, or the lists without bad triangles (reported once).
    void LocalMesh(std::vector<Vector3>& outVertices, std::vector<int>& outTriangles) const;

    void AppendTriangles(std::vector<Vector3>& outVertices, std::vector<int>& outTriangles) const override;
    ShapeParams shapeParams() const override;
    std::unique_ptr<ColliderShape> CreateShape(const Vector3& scale, bool convexOnly) const override;

private:
    uint32_t meshVersion_ = 0;
    mutable bool reported_ = false;
};

} // namespace engine
