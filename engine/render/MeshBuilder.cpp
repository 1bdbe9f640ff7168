/*
 * Turns shape descriptions into lists of flat-shaded triangles. The shape methods all come down to
 * Triangle, which applies the current transform and passes the points to Emit; Emit drops slivers,
 * turns the face by the orientation rule and appends three fresh vertices. Colour, transform and
 * rule are read as each triangle is added, so they must be set before the shape they are meant
 * for. Box, Lathe and Icosphere replace the rule and leave theirs in force afterwards. NextSubMesh
 * cuts the index list into ranges, and Build copies everything into a mesh without changing the
 * builder.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Mathf.h"

namespace engine {

void MeshBuilder::FaceAwayFrom(const Vector3& inside) {
    rule_ = Rule::AwayFrom;
    // Stored already transformed, because Emit compares it with transformed points. A later
    // SetTransform does not move it, so the transform has to be set first.
    ruleVector_ = transform_.MultiplyPoint3x4(inside);
}

void MeshBuilder::FaceToward(const Vector3& direction) {
    rule_ = Rule::Toward;
    ruleVector_ = transform_.MultiplyVector(direction);
}

void MeshBuilder::KeepWinding() {
    rule_ = Rule::Keep;
}

void MeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    Emit(transform_.MultiplyPoint3x4(a), transform_.MultiplyPoint3x4(b), transform_.MultiplyPoint3x4(c));
}

void MeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    // Splits along the a-c diagonal, so the corners must go round the outline in order. Each half
    // is oriented on its own in Emit.
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::Fan(const std::vector<Vector3>& outline) {
    Vector3 centre;
    for (const Vector3& p : outline) {
        centre += p;
    }
    centre /= static_cast<float>(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        // The modulo joins the last point back to the first: n outline points give n triangles.
        Triangle(centre, outline[i], outline[(i + 1) % outline.size()]);
    }
}

void MeshBuilder::DoubleSidedQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const Rule saved = rule_;
    // Under either of the other rules Emit would turn both copies to the same side. Only the rule
    // changes here, not its vector, so putting the rule back restores the state in full.
    rule_ = Rule::Keep;
    Quad(a, b, c, d);
    Quad(a, d, c, b);
    rule_ = saved;
}

void MeshBuilder::Box(const Vector3& center, const Vector3& size) {
    FaceAwayFrom(center);
    const Vector3 h = size * 0.5f;
    // The signs pick a corner: centre (0, 0.35, 0) and size (1, 0.7, 0.8) give (-0.5, 0, -0.4) for
    // (-1, -1, -1).
    auto corner = [&](float sx, float sy, float sz) {
        return Vector3{center.x + sx * h.x, center.y + sy * h.y, center.z + sz * h.z};
    };
    Quad(corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1), corner(1, -1, -1)); // back
    Quad(corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1));     // front
    Quad(corner(-1, -1, -1), corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1)); // left
    Quad(corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1));     // right
    Quad(corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1));     // top
    Quad(corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), corner(-1, -1, 1)); // bottom
}

void MeshBuilder::Lathe(const std::vector<Vector2>& profile, int sides, float angleOffsetDegrees) {
    // Returns before the orientation rule is touched, so a rejected profile leaves the builder as
    // it was.
    if (profile.size() < 2 || sides < 3) {
        return;
    }
    float low = profile.front().y;
    float high = low;
    for (const Vector2& p : profile) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    // The point on the axis at mid height lies inside a convex solid, so faces turned away from it
    // face outwards. A profile from y = -1 to 1 gives the origin.
    FaceAwayFrom({0.0f, (low + high) * 0.5f, 0.0f});
    auto at = [&](const Vector2& p, int side) {
        const float angle =
            (angleOffsetDegrees + 360.0f * static_cast<float>(side) / static_cast<float>(sides)) *
            Mathf::Deg2Rad;
        return Vector3{p.x * std::cos(angle), p.y, p.x * std::sin(angle)};
    };
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        const Vector2& p0 = profile[ring];
        const Vector2& p1 = profile[ring + 1];
        for (int side = 0; side < sides; ++side) {
            const Vector3 a = at(p0, side);
            const Vector3 b = at(p0, side + 1);
            const Vector3 c = at(p1, side + 1);
            const Vector3 d = at(p1, side);
            // At radius 0 the two corners of a segment fall together. With both ends on the axis
            // there is no face at all; with one end there, a single triangle replaces the quad,
            // whose other half would have no area.
            if (p0.x <= 0.0f && p1.x <= 0.0f) {
                continue;
            }
            if (p0.x <= 0.0f) {
                Triangle(a, c, d);
            } else if (p1.x <= 0.0f) {
                Triangle(a, b, c);
            } else {
                Quad(a, b, c, d);
            }
        }
    }
}

void MeshBuilder::Prism(int sides, float bottomRadius, float topRadius, float y0, float y1,
                        float angleOffsetDegrees) {
    // The end points at radius 0 make the caps. A topRadius of 0 puts the last two points both on
    // the axis, so Lathe skips the top cap and the result is a cone or pyramid.
    Lathe({{0.0f, y0}, {bottomRadius, y0}, {topRadius, y1}, {0.0f, y1}}, sides, angleOffsetDegrees);
}

namespace {
// A fixed pseudo-random offset per vertex position, so rocks look the same every run.
float Hash(const Vector3& p) {
    const float h = std::sin(p.x * 12.9898f + p.y * 78.233f + p.z * 37.719f) * 43758.5453f;
    // Floor, unlike truncation, keeps negative values in the 0 to 1 range too: -2.3 gives 0.7.
    return h - std::floor(h);
}
} // namespace

void MeshBuilder::Icosphere(const Vector3& center, float radius, int subdivisions, float jitter) {
    // The golden ratio: points (±1, ±t, 0) and their rotations through the axes are the twelve
    // corners of a regular icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vector3& p : points) {
        p = p.normalized();
    }
    std::vector<std::array<uint32_t, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    // Each level cuts a face into three corner triangles and a middle one: 20 faces become 80,
    // then 320. Midpoints are shared between neighbours, so 12 points become 42, then 162.
    for (int level = 0; level < subdivisions; ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
        auto midpoint = [&](uint32_t a, uint32_t b) {
            // Two faces that share an edge may walk it in opposite directions; ordering the pair
            // lets both find the same midpoint.
            const auto key = std::minmax(a, b);
            if (auto found = midpoints.find(key); found != midpoints.end()) {
                return found->second;
            }
            // The middle of a chord lies inside the sphere, so it is pushed back out to radius 1.
            points.push_back(((points[a] + points[b]) * 0.5f).normalized());
            const auto index = static_cast<uint32_t>(points.size() - 1);
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<std::array<uint32_t, 3>> finer;
        for (const auto& f : faces) {
            const uint32_t ab = midpoint(f[0], f[1]);
            const uint32_t bc = midpoint(f[1], f[2]);
            const uint32_t ca = midpoint(f[2], f[0]);
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    for (Vector3& p : points) {
        // Maps the hash to a factor between 1 - jitter and 1 + jitter: 0.22 gives 0.78 to 1.22.
        // The hash reads the unit-sphere position, so the pattern does not depend on centre or
        // radius. Points move only along their own ray, which keeps the faces turned away from the
        // centre.
        const float scale = 1.0f + (Hash(p) - 0.5f) * 2.0f * jitter;
        p = center + p * (radius * scale);
    }
    FaceAwayFrom(center);
    for (const auto& f : faces) {
        Triangle(points[f[0]], points[f[1]], points[f[2]]);
    }
}

void MeshBuilder::NextSubMesh() {
    const auto end = static_cast<uint32_t>(indices_.size());
    // A range is a first index and a count. A call with no new faces still adds an empty range, so
    // later faces keep their slot number.
    subMeshes_.push_back({subMeshStart_, end - subMeshStart_});
    subMeshStart_ = end;
}

std::unique_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_unique<Mesh>();
    mesh->SetName(std::move(name));
    std::vector<SubMesh> subMeshes = subMeshes_;
    // Without any NextSubMesh call the range list stays empty. Otherwise the faces since the last
    // cut form the final range, left out if there are none.
    if (!subMeshes.empty()) {
        const auto end = static_cast<uint32_t>(indices_.size());
        if (end > subMeshStart_) {
            subMeshes.push_back({subMeshStart_, end - subMeshStart_});
        }
    }
    mesh->SetGeometry(vertices_, normals_, colors_, indices_);
    mesh->SetSubMeshes(std::move(subMeshes));
    return mesh;
}

void MeshBuilder::Emit(Vector3 a, Vector3 b, Vector3 c) {
    Vector3 normal = Vector3::Cross(b - a, c - a);
    // The cross product is twice the triangle's area long, so this drops areas below about 5e-7,
    // measured after the transform. Such a face has no dependable normal.
    if (normal.sqrMagnitude() < 1e-12f) {
        return; // degenerate: nothing to see
    }
    const Vector3 centroid = (a + b + c) / 3.0f;
    // A negative dot product means the face looks the wrong way. Swapping two corners reverses the
    // winding, and the normal is negated to match; a dot product of exactly 0 leaves the face as
    // wound.
    const bool flip = (rule_ == Rule::AwayFrom && Vector3::Dot(normal, centroid - ruleVector_) < 0.0f) ||
                      (rule_ == Rule::Toward && Vector3::Dot(normal, ruleVector_) < 0.0f);
    if (flip) {
        std::swap(b, c);
        normal = -normal;
    }
    normal = normal.normalized();
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (const Vector3& p : {a, b, c}) {
        vertices_.push_back(p);
        normals_.push_back(normal);
        colors_.push_back(color_);
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

} // namespace engine
