#pragma once

#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/scene/Object.h"

namespace engine {

class Mesh;

// GPU copies of meshes (vertex array, interleaved vertex buffer, index buffer), uploaded on first
// use and again when a mesh's version moves. Faces are shaded flat from their plane, so normals stay
// behind and vertices equal in position, colour and texture coordinates are merged. Needs a current
// GL context; owns the GL objects.
class GLMeshCache {
public:
    // Vertex attribute locations of the mesh shaders.
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kColor = 2;
    static constexpr GLuint kUV = 3;

    struct Entry {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        uint64_t version = 0;
        bool hasUV = false;
        // The renderer's per-instance attributes are set on this vertex array once, at the start
        // of its instance buffer, when draws can say where their instances begin.
        bool instancesAttached = false;
    };

    GLMeshCache() = default;
    ~GLMeshCache();
    GLMeshCache(const GLMeshCache&) = delete;
    GLMeshCache& operator=(const GLMeshCache&) = delete;

    // The up-to-date copy of a mesh (its vertex array left bound).
    Entry& Bind(const Mesh& mesh);
    // Frees the copies of meshes that no longer exist.
    void Prune();

private:
    struct IdHash {
        size_t operator()(ObjectId id) const { return (size_t{id.index} << 32) ^ id.generation; }
    };
    void Upload(const Mesh& mesh, Entry& entry);
    static void Release(Entry& entry);

    std::unordered_map<ObjectId, Entry, IdHash> entries_;
};

} // namespace engine
