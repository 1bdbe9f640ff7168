#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
// In the order they were enabled; a disabled renderer leaves a hole, closed at the next read, so
// switching off a whole level costs one pass rather than one search each.
struct Registry {
    std::vector<MeshRenderer*> renderers;
    bool holes = false;
};

Registry& registry() {
    static Registry made;
    return made;
}
} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() {
    Registry& r = registry();
    if (r.holes) {
        std::erase(r.renderers, nullptr);
        for (size_t i = 0; i < r.renderers.size(); ++i) {
            r.renderers[i]->registryIndex_ = static_cast<int>(i);
        }
        r.holes = false;
    }
    return r.renderers;
}

BoundingBox MeshRenderer::bounds() const {
    Mesh* mesh = mesh_.get();
    if (mesh == nullptr) {
        return {transform()->position(), Vector3::zero()};
    }
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::OnEnable() {
    Registry& r = registry();
    registryIndex_ = static_cast<int>(r.renderers.size());
    r.renderers.push_back(this);
}

void MeshRenderer::OnDisable() {
    Registry& r = registry();
    const auto index = static_cast<size_t>(registryIndex_);
    if (registryIndex_ >= 0 && index < r.renderers.size() && r.renderers[index] == this) {
        r.renderers[index] = nullptr;
        r.holes = true;
    }
    registryIndex_ = -1;
}

} // namespace engine
