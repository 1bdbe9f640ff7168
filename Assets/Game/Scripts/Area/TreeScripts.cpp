/*
 * Repaints a tree by copying its renderer's material list, overwriting each slot and handing the
 * list back, which keeps the slot count.
 */
#include "Assets/Game/Scripts/Area/TreeScripts.h"

#include <vector>

namespace Assets::Game::Scripts::Area {

void TreeScripts::ChangeMaterial(engine::Material* material) {
    std::vector<engine::Ref<engine::Material>> slots = _renderer->sharedMaterials();
    for (engine::Ref<engine::Material>& slot : slots) {
        slot = material;
    }
    _renderer->SetSharedMaterials(std::move(slots));
}

} // namespace Assets::Game::Scripts::Area
