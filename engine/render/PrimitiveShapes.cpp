/*
 * Builds the geometric primitives, each with a MeshBuilder of its own. Solids take their
 * orientation rule from Box, Lathe or Icosphere, while the flat shapes must set one before adding
 * faces. Flat shapes lie in the XZ plane facing up, apart from Quad, which stands upright and
 * faces back.
 */
#include "engine/render/PrimitiveShapes.h"

#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/render/MeshBuilder.h"

namespace engine::shapes {

namespace {
constexpr int kRoundSides = 12;

// Starts on +X and turns towards +Z. The first point is not repeated at the end, so users must
// close the loop themselves.
std::vector<Vector3> CircleXZ(float radius, int segments, float y) {
    std::vector<Vector3> points;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({radius * std::cos(angle), y, radius * std::sin(angle)});
    }
    return points;
}
} // namespace

std::unique_ptr<Mesh> Box() {
    MeshBuilder b;
    b.Box(Vector3::zero(), Vector3::one());
    return b.Build("Box");
}

std::unique_ptr<Mesh> Plane() {
    MeshBuilder b;
    b.FaceToward(Vector3::up());
    b.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    return b.Build("Plane");
}

std::unique_ptr<Mesh> Quad() {
    MeshBuilder b;
    b.FaceToward(Vector3::back());
    b.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return b.Build("Quad");
}

std::unique_ptr<Mesh> Cylinder() {
    MeshBuilder b;
    b.Prism(kRoundSides, 0.5f, 0.5f, -0.5f, 0.5f);
    return b.Build("Cylinder");
}

std::unique_ptr<Mesh> Cone() {
    MeshBuilder b;
    // Top radius 0 brings the wall to a point at y = 0.5: 12 wall triangles and 12 in the base.
    b.Prism(kRoundSides, 0.5f, 0.0f, -0.5f, 0.5f);
    return b.Build("Cone");
}

std::unique_ptr<Mesh> Sphere() {
    MeshBuilder b;
    // One subdivision gives 80 faces. Their corners lie at radius 0.5, so the flat faces run
    // slightly inside the true sphere.
    b.Icosphere(Vector3::zero(), 0.5f, 1);
    return b.Build("Sphere");
}

std::unique_ptr<Mesh> Capsule() {
    // Two hemispheres of radius 0.5 joined by a cylinder: height 2 in all.
    std::vector<Vector2> profile;
    constexpr int kCapRings = 3;
    // Runs from the bottom pole (0, -1) through (0.25, -0.93) out to (0.5, -0.5). The pole's
    // radius is exactly 0, which closes the shape in Lathe.
    for (int i = 0; i <= kCapRings; ++i) {
        const float angle = 0.5f * Mathf::PI * static_cast<float>(i) / kCapRings;
        profile.push_back({0.5f * std::sin(angle), -0.5f - 0.5f * std::cos(angle)});
    }
    // Counts down so the profile keeps rising, from (0.5, 0.5) to the top pole (0, 1). The step
    // between the two loops is the cylinder wall.
    for (int i = kCapRings; i >= 0; --i) {
        const float angle = 0.5f * Mathf::PI * static_cast<float>(i) / kCapRings;
        profile.push_back({0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
    }
    MeshBuilder b;
    b.Lathe(profile, kRoundSides);
    return b.Build("Capsule");
}

std::unique_ptr<Mesh> Hexagon() {
    MeshBuilder b;
    // The first corner is on +X, so it measures 1 across corners along X and about 0.87 across
    // flats along Z.
    b.Prism(6, 0.5f, 0.5f, -0.5f, 0.5f);
    return b.Build("Hexagon");
}

std::unique_ptr<Mesh> Disc() {
    MeshBuilder b;
    b.FaceToward(Vector3::up());
    b.Fan(CircleXZ(0.5f, 24, 0.0f));
    return b.Build("Disc");
}

std::unique_ptr<Mesh> Ring() {
    constexpr int kSegments = 32;
    const std::vector<Vector3> outer = CircleXZ(0.5f, kSegments, 0.0f);
    const std::vector<Vector3> inner = CircleXZ(0.42f, kSegments, 0.0f);
    MeshBuilder b;
    b.FaceToward(Vector3::up());
    for (int i = 0; i < kSegments; ++i) {
        const int next = (i + 1) % kSegments;
        // One quad per segment bridges the two circles, which works because both have the same
        // number of points at the same angles.
        b.Quad(inner[i], outer[i], outer[next], inner[next]);
    }
    return b.Build("Ring");
}

std::unique_ptr<Mesh> Arrow() {
    MeshBuilder b;
    b.FaceToward(Vector3::up());
    b.Quad({-0.15f, 0, -0.5f}, {-0.15f, 0, 0.1f}, {0.15f, 0, 0.1f}, {0.15f, 0, -0.5f});
    // The head begins at z = 0.1 where the shaft ends, and points along +Z.
    b.Triangle({-0.35f, 0, 0.1f}, {0, 0, 0.5f}, {0.35f, 0, 0.1f});
    return b.Build("Arrow");
}

} // namespace engine::shapes
