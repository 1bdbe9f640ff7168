/*
 * Turns meshes into GL buffers keyed by object id. Bind looks the entry up, runs Upload when it
 * has no vertex array or its version differs from the mesh's, and leaves the array bound. Upload
 * interleaves and merges the vertices, then records the version the next Bind compares. Prune and
 * the destructor pass entries to Release, which deletes GL names, so they too need the context
 * current.
 */
#include "engine/render/GLMeshCache.h"

#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

namespace {
constexpr size_t kFloatsPerVertex = 9; // position 3, colour 4, uv 2

// glVertexAttribPointer takes a byte offset into the bound buffer in the form of a pointer: 7
// floats become 28.
const void* Offset(size_t floats) {
    return reinterpret_cast<const void*>(floats * sizeof(float));
}

// A vertex's bits, to find its twins exactly.
struct VertexKey {
    // Comparing bits keeps 0.0 and -0.0 apart and lets identical NaNs match, which comparing
    // floats would not.
    std::array<uint32_t, kFloatsPerVertex> bits{};
    friend bool operator==(const VertexKey&, const VertexKey&) = default;
};

struct VertexKeyHash {
    size_t operator()(const VertexKey& key) const {
        size_t hash = 1469598103934665603ull;
        for (uint32_t word : key.bits) {
            hash = (hash ^ word) * 1099511628211ull;
        }
        return hash;
    }
};
} // namespace

GLMeshCache::~GLMeshCache() {
    for (auto& [id, entry] : entries_) {
        Release(entry);
    }
}

GLMeshCache::Entry& GLMeshCache::Bind(const Mesh& mesh) {
    // A new mesh gets an empty entry here, whose zero vertexArray triggers the upload.
    Entry& entry = entries_[mesh.id()];
    if (entry.vertexArray == 0 || entry.version != mesh.version()) {
        Upload(mesh, entry);
    }
    glBindVertexArray(entry.vertexArray);
    return entry;
}

void GLMeshCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (Object::Resolve(it->first) == nullptr) {
            // Erasing an entry frees no GL objects, so they are released first.
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GLMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    const auto& positions = mesh.vertices();
    const auto& colors = mesh.colors();
    const auto& uv = mesh.uv();
    std::vector<float> data;
    data.reserve(positions.size() * kFloatsPerVertex);
    std::vector<uint32_t> remap(positions.size());
    std::unordered_map<VertexKey, uint32_t, VertexKeyHash> merged;
    for (size_t i = 0; i < positions.size(); ++i) {
        const Color c = i < colors.size() ? colors[i] : Color::white();
        const Vector2 t = i < uv.size() ? uv[i] : Vector2::zero();
        const std::array<float, kFloatsPerVertex> vertex = {
            positions[i].x, positions[i].y, positions[i].z, c.r, c.g, c.b, c.a, t.x, t.y};
        VertexKey key;
        std::memcpy(key.bits.data(), vertex.data(), sizeof vertex);
        // The number of distinct vertices so far is the index a new one gets: for A, B, A, remap
        // becomes 0, 1, 0 and data holds two vertices.
        const auto next = static_cast<uint32_t>(merged.size());
        const auto [found, added] = merged.emplace(key, next);
        if (added) {
            data.insert(data.end(), vertex.begin(), vertex.end());
        }
        remap[i] = found->second;
    }
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices().size());
    for (uint32_t index : mesh.indices()) {
        // An index past the vertices falls back to 0, so the index count stays that of the mesh.
        indices.push_back(index < remap.size() ? remap[index] : 0);
    }
    // Bound before the rest because the vertex array records the attribute pointers and the index
    // buffer binding made below.
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(3));
    glEnableVertexAttribArray(kUV);
    glVertexAttribPointer(kUV, 2, GL_FLOAT, GL_FALSE, stride, Offset(7));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    entry.version = mesh.version();
    entry.hasUV = !uv.empty();
}

void GLMeshCache::Release(Entry& entry) {
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    entry = Entry{};
}

} // namespace engine
