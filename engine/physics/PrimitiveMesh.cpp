#include "engine/physics/PrimitiveMesh.h"

#include <array>

namespace engine {

void PrimitiveMesh::Box(const Vector3& center, const Vector3& halfExtents, std::vector<Vector3>& vertices,
                        std::vector<int>& triangles) {
    const int base = static_cast<int>(vertices.size());
    // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2.
    for (int i = 0; i < 8; ++i) {
        const Vector3 sign((i & 1) != 0 ? 1.0f : -1.0f, (i & 2) != 0 ? 1.0f : -1.0f,
                           (i & 4) != 0 ? 1.0f : -1.0f);
        vertices.push_back(center + Vector3::Scale(halfExtents, sign));
    }
    // Each face as a quad a, b, c, d going round so that the outward normal follows the winding.
    constexpr std::array<std::array<int, 4>, 6> kFaces{{
        {0, 4, 6, 2}, // -x
        {1, 3, 7, 5}, // +x
        {0, 1, 5, 4}, // -y
        {2, 6, 7, 3}, // +y
        {0, 2, 3, 1}, // -z
        {4, 5, 7, 6}, // +z
    }};
    for (const auto& face : kFaces) {
        triangles.insert(triangles.end(), {base + face[0], base + face[1], base + face[2]});
        triangles.insert(triangles.end(), {base + face[0], base + face[2], base + face[3]});
    }
}

void PrimitiveMesh::Quad(std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(),
                    {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}});
    triangles.insert(triangles.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
}

void PrimitiveMesh::Plane(std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(),
                    {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}});
    triangles.insert(triangles.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
}

} // namespace engine
