#pragma once

#include <vector>

#include "engine/render/BoundingBox.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

void RegisterRenderTypes();

// Draws a mesh at its object's transform; material slot i draws the mesh's submesh i (slots
// beyond the mesh's submeshes draw nothing, a slot without a material draws the default white).
class MeshRenderer : public Renderer {
public:
    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<MeshRenderer*>& enabledRenderers();

    Mesh* mesh() const { return mesh_.get(); }
    void SetMesh(Mesh* mesh) { mesh_ = mesh; }

    // World-space box around the mesh; a zero box at the object's position without a mesh.
    BoundingBox bounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int registryIndex_ = -1; // place in the list of enabled renderers
    friend void RegisterRenderTypes();

    Ref<Mesh> mesh_;
};

} // namespace engine
