#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace engine {

class Material;
class Mesh;

// One submesh of one renderer, as a backend draws it. Pointers are valid for the frame only.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Color color;     // the material's colour or the renderer's override
    Matrix4x4 model; // local to world
    float viewDepth = 0.0f;
    uint64_t order = 0;  // the renderer's creation serial: the tie-break that keeps frames repeatable
    bool visible = true; // false: outside the view, drawn only for its shadow
    bool castsShadow = false;
};

// A line strip's triangles: `distance` runs along the line in world units, `across` from -1 to 1.
struct LineVertex {
    Vector3 position;
    float distance = 0.0f;
    float across = 0.0f;
    float width = 0.0f;
    Color color;
};

struct LineDraw {
    const Material* material = nullptr;
    Color color;
    LinePattern pattern = LinePattern::Solid;
    float patternLength = 1.0f;
    float patternFill = 1.0f;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

// Camera-facing particle quads as triangles; uv spans 0..1 over each quad.
struct BillboardVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

struct RenderLighting {
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;
    bool hasSun = false;
    Vector3 sunDirection = Vector3::down(); // the way the light travels
    Color sunColor;                         // colour times intensity
    bool fog = false;
    Color fogColor;
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    bool shadows = false;
    float shadowPlaneHeight = 0.0f;
    float shadowStrength = 0.0f;
};

// Everything one camera draws in a frame, gathered on the CPU so backends only submit it.
struct RenderList {
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 cameraPosition;
    Color clearColor;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    RenderLighting lighting;
    // Grouped by material, mesh and submesh so backends can batch them.
    std::vector<MeshDraw> opaque;
    // Far to near.
    std::vector<MeshDraw> transparent;
    std::vector<LineVertex> lineVertices;
    std::vector<LineDraw> lines;
    std::vector<BillboardVertex> particleVertices;

    void Clear();
};

} // namespace engine
