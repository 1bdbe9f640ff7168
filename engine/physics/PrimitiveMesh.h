#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

// Triangle lists of simple solids in local space, faces wound so that
// Cross(v1 - v0, v2 - v0) points out of the surface.
class PrimitiveMesh {
public:
    static void Box(const Vector3& center, const Vector3& halfExtents, std::vector<Vector3>& vertices,
                    std::vector<int>& triangles);
    // 1×1 in the XY plane, facing -Z.
    static void Quad(std::vector<Vector3>& vertices, std::vector<int>& triangles);
    // 10×10 in the XZ plane, facing +Y.
    static void Plane(std::vector<Vector3>& vertices, std::vector<int>& triangles);
};

} // namespace engine
