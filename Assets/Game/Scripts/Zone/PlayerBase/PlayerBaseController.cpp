/*
 * Polls the soldier list on each physics step and overwrites a dead entry in place with the Health
 * of a freshly instantiated soldier, so the list keeps its length.
 */
#include "Assets/Game/Scripts/Zone/PlayerBase/PlayerBaseController.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Quaternion.h"

namespace Assets::Game::Scripts::Zone::PlayerBase {

void PlayerBaseController::CheckSoldiers() {
    for (engine::Ref<Capturable::Health>& soldier : SpawnedSoldiers) {
        // An empty reference is skipped, so only a soldier that still exists with IsDead set
        // triggers a spawn.
        if (soldier && soldier->IsDead) {
            soldier = SpawnSoldier()->GetComponent<Capturable::Health>();
        }
    }
}

engine::GameObject* PlayerBaseController::SpawnSoldier() {
    return engine::Instantiate(*SoldierTemplate, _spawnPosition->transform()->position(),
                               engine::Quaternion::identity(), transform());
}

void PlayerBaseController::CheckNearbyBasesSoldiers() {
}

void PlayerBaseController::Awake() {
    _capturableItem = GetComponent<Capturable::CapturableItemBase>();
}

void PlayerBaseController::FixedUpdate() {
    CheckSoldiers();
}

} // namespace Assets::Game::Scripts::Zone::PlayerBase
