#include "Assets/Game/Scripts/Zone/ZoneLockedInBase.h"

#include "engine/scene/GameObject.h"

namespace Assets::Game::Scripts::Zone {

namespace {

// Switched on up to `root`. Read from the flags, since during the root's own activation its
// children are not yet marked active in the hierarchy.
bool OnBelow(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object != nullptr && object != root; object = object->transform()->parent() != nullptr
                                                             ? object->transform()->parent()->gameObject()
                                                             : nullptr) {
        if (!object->activeSelf()) {
            return false;
        }
    }
    return true;
}

} // namespace

void ZoneLockedInBase::Awake() {
    renderers.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        if (OnBelow(renderer->gameObject(), gameObject())) {
            renderers.emplace_back(renderer);
        }
    }
}

void ZoneLockedInBase::ChangeMaterials(engine::Material* material) {
    for (const auto& renderer : renderers) {
        std::vector<engine::Ref<engine::Material>> slots(renderer->sharedMaterials().size(), material);
        renderer->SetSharedMaterials(std::move(slots));
    }
}

} // namespace Assets::Game::Scripts::Zone
