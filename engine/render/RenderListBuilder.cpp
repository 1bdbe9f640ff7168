/*
 * Turns one camera and the enabled renderers into a sorted, culled RenderList. Build fills in the
 * camera matrices and lighting first, because the gathering steps read them back from the list.
 * Meshes are tested as bounding spheres against the view, once for themselves and once for their
 * shadow, then split into opaque and transparent draws with a sort order each. Lines append their
 * triangles to one shared vertex array, and particles are appended last.
 */
#include "engine/render/RenderListBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Light.h"
#include "engine/render/LineGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleGeometry.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// A light this close to horizontal (or from below) throws no planar shadows: they would stretch
// to the horizon.
constexpr float kMinShadowLightSlope = 0.1f;
constexpr size_t kCacheLine = 64;
// How many renderers ahead each part is fetched: the renderer, then its object, then its transform.
constexpr size_t kRendererAhead = 12;
// The distances must shrink from renderer to object to transform. Renderer 20 is requested at i =
// 8, its object at i = 12 and its transform at i = 16, so each pointer is read from memory asked
// for four steps earlier.
constexpr size_t kObjectAhead = 8;
constexpr size_t kTransformAhead = 4;

// The six planes of a view volume, from the combined matrix (Gribb and Hartmann).
struct Frustum {
    std::array<glm::vec4, 6> planes;

    // A clip-space point is inside an axis when -w <= x <= w, so row 3 plus or minus that axis's
    // row gives two planes that are positive on the inside.
    explicit Frustum(const Matrix4x4& viewProjection) {
        const Matrix4x4& m = viewProjection;
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = m.GetRow(3) + m.GetRow(axis);
            planes[axis * 2 + 1] = m.GetRow(3) - m.GetRow(axis);
        }
        // Dividing by the normal's length turns the plane value into a distance in world units,
        // which Overlaps compares with a radius.
        for (glm::vec4& plane : planes) {
            plane /= glm::length(glm::vec3(plane));
        }
    }

    // A sphere is rejected only when it lies wholly behind one plane: at distance -1.5 a radius of
    // 2 stays, at -2.5 it goes. Near the corners a sphere outside the view can still pass, which
    // costs a draw but loses nothing visible.
    bool Overlaps(const Vector3& center, float radius) const {
        for (const glm::vec4& plane : planes) {
            if (plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w < -radius) {
                return false;
            }
        }
        return true;
    }
};

RenderLighting GatherLighting() {
    RenderLighting lighting;
    lighting.ambientSky = RenderSettings::ambientSkyColor();
    lighting.ambientEquator = RenderSettings::ambientEquatorColor();
    lighting.ambientGround = RenderSettings::ambientGroundColor();
    if (const Light* sun = RenderSettings::sun()) {
        lighting.hasSun = true;
        lighting.sunDirection = sun->direction();
        lighting.sunColor = sun->color() * sun->intensity();
        // Y points up, so a light shining down has a negative y: -0.5 gives shadows, -0.05 does
        // not. This also guarantees ShadowCentre a non-zero divisor.
        lighting.shadows = sun->shadows() && RenderSettings::shadowStrength() > 0.0f &&
                           lighting.sunDirection.y < -kMinShadowLightSlope;
    }
    lighting.fog = RenderSettings::fog();
    lighting.fogColor = RenderSettings::fogColor();
    lighting.fogStart = RenderSettings::fogStartDistance();
    // Keeps the fog range longer than zero when the end is at or before the start: 80 to 30
    // becomes 80 to about 80.001.
    lighting.fogEnd = std::max(RenderSettings::fogEndDistance(), lighting.fogStart + 0.001f);
    lighting.shadowPlaneHeight = RenderSettings::shadowPlaneHeight();
    lighting.shadowStrength = RenderSettings::shadowStrength();
    return lighting;
}

// Where the centre of a caster's shadow lands on the shadow plane.
Vector3 ShadowCentre(const Vector3& center, const RenderLighting& lighting) {
    // Slides the centre along the light until y meets the plane. From (0, 5, 0) with direction
    // (0.6, -0.8, 0) and the plane at 0, the factor is -6.25 and the result (3.75, 0, 0). Only
    // valid while lighting.shadows is true.
    const Vector3& d = lighting.sunDirection;
    return center - d * ((center.y - lighting.shadowPlaneHeight) / d.y);
}

// Asks the memory for an object's bytes ahead of their use.
template <class T> void Prefetch(const T* object) {
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; offset < sizeof(T); offset += kCacheLine) {
        __builtin_prefetch(bytes + offset);
    }
}

void GatherMeshes(const Camera& camera, const Frustum& frustum, RenderList& out) {
    const LayerMask layers = camera.cullingMask();
    const RenderLighting& lighting = out.lighting;
    // Thousands of renderers are looked at for a few hundred draws, and in a paced frame each
    // renderer, its object and its transform is a cache miss of its own. Asking for them some
    // renderers ahead, each step for what the step before brought in, lets those misses overlap
    // instead of coming one after the other.
    const std::vector<MeshRenderer*>& renderers = MeshRenderer::enabledRenderers();
    const size_t count = renderers.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kRendererAhead < count) {
            Prefetch(renderers[i + kRendererAhead]);
        }
        if (i + kObjectAhead < count) {
            Prefetch(renderers[i + kObjectAhead]->gameObject());
        }
        if (i + kTransformAhead < count) {
            Prefetch(renderers[i + kTransformAhead]->transform());
        }
        const MeshRenderer* renderer = renderers[i];
        const Mesh* mesh = renderer->mesh();
        if (mesh == nullptr || !layers.Contains(renderer->gameObject()->layer())) {
            continue;
        }
        const Matrix4x4& model = renderer->transform()->localToWorldMatrix();
        const BoundingBox bounds = mesh->bounds().Transformed(model);
        // The length of the extents makes a sphere around the box, so extents of (1, 2, 2) give a
        // radius of 3.
        const float radius = bounds.extents.magnitude();
        const bool visible = frustum.Overlaps(bounds.center, radius);
        const bool castsShadow = lighting.shadows && renderer->castShadows();
        // Testing castsShadow first keeps ShadowCentre from running without a usable sun. The
        // doubled radius leaves a margin, since a slanted light spreads a shadow wider than its
        // caster.
        const bool shadowVisible =
            castsShadow && frustum.Overlaps(ShadowCentre(bounds.center, lighting), radius * 2.0f);
        if (!visible && !shadowVisible) {
            continue;
        }
        // Depth is taken once at the centre of the whole mesh, so its submeshes share it and need
        // another key to sort by.
        const float viewDepth = out.view.MultiplyPoint3x4(bounds.center).z;
        for (int slot = 0; slot < mesh->subMeshCount(); ++slot) {
            MeshDraw draw;
            draw.mesh = mesh;
            draw.subMesh = slot;
            draw.material = &renderer->drawnMaterial(slot);
            draw.color = renderer->drawnColor(slot);
            draw.model = model;
            draw.viewDepth = viewDepth;
            draw.order = renderer->serial();
            draw.visible = visible;
            // Holds whether the shadow may be in view, not just whether the renderer casts one; a
            // visible caster whose shadow falls outside gets false.
            draw.castsShadow = shadowVisible;
            (draw.material->transparent() ? out.transparent : out.opaque).push_back(draw);
        }
    }
    // Serials decide the order instead of addresses, which may differ from run to run. The
    // renderer's serial comes last, so equal draws stay adjacent in a fixed order.
    std::sort(out.opaque.begin(), out.opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.material != b.material) {
            return a.material->serial() < b.material->serial();
        }
        if (a.mesh != b.mesh) {
            return a.mesh->serial() < b.mesh->serial();
        }
        if (a.subMesh != b.subMesh) {
            return a.subMesh < b.subMesh;
        }
        return a.order < b.order;
    });
    // Blending needs what lies behind drawn first, so depth 12 comes before depth 5. On equal
    // depth the renderer's serial decides, then the submesh.
    std::sort(out.transparent.begin(), out.transparent.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.viewDepth != b.viewDepth) {
            return a.viewDepth > b.viewDepth;
        }
        return a.order != b.order ? a.order < b.order : a.subMesh < b.subMesh;
    });
}

void GatherLines(const Camera& camera, RenderList& out) {
    const LayerMask layers = camera.cullingMask();
    // Sorts a copy, leaving the list of enabled renderers in its own order.
    std::vector<const LineRenderer*> lines(LineRenderer::enabledRenderers().begin(),
                                           LineRenderer::enabledRenderers().end());
    std::sort(lines.begin(), lines.end(),
              [](const LineRenderer* a, const LineRenderer* b) { return a->serial() < b->serial(); });
    for (const LineRenderer* line : lines) {
        if (!layers.Contains(line->gameObject()->layer())) {
            continue;
        }
        // Must be read before Build appends. If the first line adds 12 vertices and the second 6,
        // the second draw starts at 12 with a count of 6.
        const auto first = static_cast<uint32_t>(out.lineVertices.size());
        const size_t added = LineGeometry::Build(*line, out.cameraPosition, out.lineVertices);
        if (added == 0) {
            continue;
        }
        LineDraw draw;
        draw.material = &line->drawnMaterial(0);
        draw.color = line->drawnColor(0);
        draw.pattern = line->pattern();
        // A backend gets a pattern length above zero and a filled share from 0.01 to 1.
        draw.patternLength = std::max(line->patternLength(), 0.001f);
        draw.patternFill = std::clamp(line->patternFill(), 0.01f, 1.0f);
        draw.firstVertex = first;
        draw.vertexCount = static_cast<uint32_t>(added);
        out.lines.push_back(draw);
    }
}
} // namespace

void RenderListBuilder::Build(const Camera& camera, RenderList& out) {
    out.Clear();
    out.view = camera.worldToCameraMatrix();
    out.projection = camera.projectionMatrix();
    out.cameraPosition = camera.transform()->position();
    out.clearColor = camera.backgroundColor();
    out.clearFlags = camera.clearFlags();
    out.lighting = GatherLighting();
    const Frustum frustum(out.projection * out.view);
    GatherMeshes(camera, frustum, out);
    GatherLines(camera, out);
    ParticleGeometry::Build(camera, out.particleVertices);
}

} // namespace engine
