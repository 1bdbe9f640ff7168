/*
 * Swaps the shared materials on a soldier's renderers. Start has to run before ChangeDieColors,
 * since it fetches the dead material that the latter writes into the slots.
 */
#include "Assets/Game/Scripts/Humans/Enemy/EnemyColorController.h"

#include "Assets/Game/Scripts/Managers/TeamsManager.h"

namespace Assets::Game::Scripts::Humans::Enemy {

void EnemyColorController::ChangeTeamColors(engine::Material* material) {
    for (const engine::Ref<engine::Renderer>& renderer : Renderers) {
        renderer->SetSharedMaterial(0, material);
    }
}

void EnemyColorController::ChangeDieColors() {
    for (const engine::Ref<engine::Renderer>& renderer : Renderers) {
        if (!renderer) {
            continue;
        }
        // A list of the renderer's own length is filled and set back whole, so a mesh with three
        // slots gets the dead material three times and still has three slots.
        std::vector<engine::Ref<engine::Material>> slots = renderer->sharedMaterials();
        for (engine::Ref<engine::Material>& slot : slots) {
            slot = _dieMaterial;
        }
        renderer->SetSharedMaterials(std::move(slots));
    }
}

void EnemyColorController::Start() {
    _dieMaterial = Managers::TeamsManager::Instance->GetTeamInfoByName(kDeadTeamName).BaseItemMaterial;
}

} // namespace Assets::Game::Scripts::Humans::Enemy
