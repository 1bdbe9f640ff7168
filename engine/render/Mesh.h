#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/SerializerFwd.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/BoundingBox.h"
#include "engine/scene/Ref.h"

namespace engine {

void RegisterRenderTypes();

// A range of a mesh's index list drawn with one material slot.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

// Triangle geometry in local units: positions, normals and vertex colours per vertex, triangles
// as index triples wound clockwise seen from the front (the engine's left-handed convention).
// Drawn flat-shaded: each face is lit by its own plane, whatever the stored normals say.
// Shared by every renderer that uses it; the built-in ones come from Meshes and live for the run.
class Mesh : public Asset {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    // One per vertex, or empty for white.
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    // Texture coordinates, one per vertex, or empty (textures are then projected from above:
    // local x and z, shifted by half a unit).
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);

    // Replaces the geometry; normals and colours may be empty (normals are then recalculated).
    void SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Color> colors,
                     std::vector<uint32_t> indices);
    // Without submeshes the whole index list is one.
    void SetSubMeshes(std::vector<SubMesh> subMeshes);
    int subMeshCount() const;
    SubMesh subMesh(int index) const;

    // Per-vertex normals from the triangles that use each vertex (faceted meshes give each face
    // its own vertices, so this yields face normals).
    void RecalculateNormals();
    void RecalculateBounds();
    const BoundingBox& bounds() const { return bounds_; }

    // Empty when the geometry is consistent, else what is wrong with it.
    std::string Validate() const;
    // Bumped on every change, so GPU copies know when to upload again.
    uint64_t version() const { return version_; }

    void OnAssetLoaded() override;

private:
    friend void RegisterRenderTypes();
    void Changed();

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<uint32_t> indices_;
    std::vector<Vector2> uv_;
    std::vector<SubMesh> subMeshes_;
    BoundingBox bounds_;
    uint64_t version_ = 0;
};

template <> struct Serializer<Ref<Mesh>>;

} // namespace engine
