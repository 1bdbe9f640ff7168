#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

// Collects faceted (flat-shaded) triangles for a Mesh: every face gets vertices of its own. Faces
// are turned to face the way the current orientation rule says, so shape code need not track
// winding. Local units; angles in degrees.
class MeshBuilder {
public:
    void SetColor(const Color& color) { color_ = color; }
    // Points added from now on go through this transform (identity to start).
    void SetTransform(const Matrix4x4& transform) { transform_ = transform; }
    // Orientation rules: faces point away from a point (convex parts), along a direction (flat
    // one-sided shapes), or are kept as wound (clockwise seen from the front).
    void FaceAwayFrom(const Vector3& inside);
    void FaceToward(const Vector3& direction);
    void KeepWinding();

    void Triangle(const Vector3& a, const Vector3& b, const Vector3& c);
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
    // A polygon that is star-shaped about its centroid, as a fan from the centroid.
    void Fan(const std::vector<Vector3>& outline);
    // Both sides of a triangle (thin cloth, leaves).
    void DoubleSidedQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);

    // Convex solids (each sets its own orientation rule).
    void Box(const Vector3& center, const Vector3& size);
    // Revolves a profile of (radius, height) points around the Y axis with `sides` segments;
    // radius 0 closes the shape at that height. The profile must describe a convex solid.
    void Lathe(const std::vector<Vector2>& profile, int sides, float angleOffsetDegrees = 0.0f);
    // A prism (or frustum) around Y from y0 to y1, capped at both ends.
    void Prism(int sides, float bottomRadius, float topRadius, float y0, float y1,
               float angleOffsetDegrees = 0.0f);
    // A subdivided icosahedron; `jitter` (0..0.5) displaces vertices repeatably for rocks.
    void Icosphere(const Vector3& center, float radius, int subdivisions, float jitter = 0.0f);

    // Ends the current submesh: later faces form the next one (the next material slot).
    void NextSubMesh();

    std::unique_ptr<Mesh> Build(std::string name) const;

private:
    enum class Rule { Keep, AwayFrom, Toward };
    void Emit(Vector3 a, Vector3 b, Vector3 c);

    Color color_ = Color::white();
    Matrix4x4 transform_;
    Rule rule_ = Rule::Keep;
    Vector3 ruleVector_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    uint32_t subMeshStart_ = 0;
};

} // namespace engine
