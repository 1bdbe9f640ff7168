#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<MeshRenderer*>& registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() {
    return registry();
}

BoundingBox MeshRenderer::bounds() const {
    Mesh* mesh = mesh_.get();
    if (mesh == nullptr) {
        return {transform()->position(), Vector3::zero()};
    }
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::OnEnable() {
    registry().push_back(this);
}

void MeshRenderer::OnDisable() {
    auto& renderers = registry();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

} // namespace engine
