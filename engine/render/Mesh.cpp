/*
 * Keeps a mesh's geometry, its derived normals and bounds, and a version number that rises when
 * the drawn data changes. Setters replace whole arrays, while loading repairs missing normals,
 * recomputes the bounds and then validates, emptying the index list if that fails. The serializer
 * at the end stores built-in meshes by name and others as references.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshSerializer.h"
#include "engine/render/Meshes.h"

namespace engine {

void Mesh::SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Color> colors,
                       std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    colors_ = std::move(colors);
    indices_ = std::move(indices);
    // An empty or wrongly sized list counts as missing. Recalculating also bumps the version, so
    // one call may raise it twice: compare versions for difference, not for a number of edits.
    if (normals_.size() != vertices_.size()) {
        RecalculateNormals();
    }
    RecalculateBounds();
    Changed();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    subMeshes_ = std::move(subMeshes);
    Changed();
}

int Mesh::subMeshCount() const {
    return subMeshes_.empty() ? 1 : static_cast<int>(subMeshes_.size());
}

SubMesh Mesh::subMesh(int index) const {
    if (subMeshes_.empty()) {
        return {0, static_cast<uint32_t>(indices_.size())};
    }
    // With explicit submeshes, an index out of range throws std::out_of_range; without them the
    // index is ignored.
    return subMeshes_.at(static_cast<size_t>(index));
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const uint32_t a = indices_[i];
        const uint32_t b = indices_[i + 1];
        const uint32_t c = indices_[i + 2];
        // OnAssetLoaded() calls this before Validate(), so indices may still point past the
        // vertices here.
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) {
            continue;
        }
        // Left unnormalised on purpose of weighting: the cross product's length is twice the
        // triangle's area, so larger faces pull a shared vertex's normal further.
        const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    for (Vector3& normal : normals_) {
        normal = normal.normalized();
    }
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = BoundingBox{};
        return;
    }
    Vector3 low = vertices_.front();
    Vector3 high = vertices_.front();
    for (const Vector3& v : vertices_) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    bounds_ = BoundingBox::FromMinMax(low, high);
}

std::string Mesh::Validate() const {
    if (normals_.size() != vertices_.size()) {
        return "has " + std::to_string(vertices_.size()) + " vertices but " +
               std::to_string(normals_.size()) + " normals";
    }
    if (!colors_.empty() && colors_.size() != vertices_.size()) {
        return "has " + std::to_string(vertices_.size()) + " vertices but " + std::to_string(colors_.size()) +
               " colours";
    }
    if (!uv_.empty() && uv_.size() != vertices_.size()) {
        return "has " + std::to_string(vertices_.size()) + " vertices but " + std::to_string(uv_.size()) +
               " texture coordinates";
    }
    if (indices_.size() % 3 != 0) {
        return "has " + std::to_string(indices_.size()) + " indices, not a whole number of triangles";
    }
    // Checking the highest index covers the rest. For an empty list max_element returns end(),
    // which must not be dereferenced.
    const auto highest = std::max_element(indices_.begin(), indices_.end());
    if (highest != indices_.end() && *highest >= vertices_.size()) {
        return "uses vertex " + std::to_string(*highest) + " of " + std::to_string(vertices_.size());
    }
    for (size_t i = 0; i < subMeshes_.size(); ++i) {
        // Summed in 64 bits because 32 could wrap: start 4294967293 plus count 6 would come out as
        // 3 and pass the range check.
        const uint64_t end = uint64_t{subMeshes_[i].indexStart} + subMeshes_[i].indexCount;
        if (end > indices_.size() || subMeshes_[i].indexCount % 3 != 0) {
            return "submesh " + std::to_string(i) + " does not cover whole triangles of the index list";
        }
    }
    return {};
}

void Mesh::OnAssetLoaded() {
    // Runs before Validate(), which would otherwise reject a mesh merely stored without normals.
    if (normals_.size() != vertices_.size()) {
        RecalculateNormals();
    }
    RecalculateBounds();
    const std::string problem = Validate();
    if (!problem.empty()) {
        // A broken mesh draws nothing rather than reading out of range.
        Log::Error("Mesh " + path() + " " + problem + "; it will not be drawn");
        indices_.clear();
        // Without submeshes, subMesh() falls back to the now empty index list and returns a range
        // of {0, 0}.
        subMeshes_.clear();
    }
    Changed();
}

void Mesh::Changed() {
    ++version_;
}

// Accepts null, a built-in mesh's name or an object reference. On failure `out` keeps the value it
// had.
void Serializer<Ref<Mesh>>::Read(const Json& value, Ref<Mesh>& out, LoadContext& context) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        if (Mesh* builtIn = Meshes::Get(name)) {
            out = builtIn;
            return;
        }
        std::string known;
        for (const std::string& candidate : Meshes::names()) {
            known += (known.empty() ? "" : ", ") + candidate;
        }
        context.Error("unknown built-in mesh \"" + name + "\" (known: " + known + ")");
        return;
    }
    Object* object = context.ResolveReference(value);
    if (object == nullptr) {
        return;
    }
    auto* mesh = dynamic_cast<Mesh*>(object);
    if (mesh == nullptr) {
        context.Error("the referenced object " + detail::ReferenceLabel(object) + " is not a mesh");
        return;
    }
    out = mesh;
}

Json Serializer<Ref<Mesh>>::Write(const Ref<Mesh>& value) {
    Mesh* mesh = value.get();
    if (mesh == nullptr) {
        return Json();
    }
    // Compares the pointer, not just the name, so another mesh that happens to share a built-in's
    // name is still written as a reference.
    if (Meshes::Get(mesh->name()) == mesh) {
        return mesh->name();
    }
    return detail::ReferenceLabel(mesh);
}

} // namespace engine
