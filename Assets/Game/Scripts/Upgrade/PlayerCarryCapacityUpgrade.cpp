/*
 * Publishes itself as Instance before calling Load, and on destruction withdraws only if Instance
 * still points here.
 */
#include "Assets/Game/Scripts/Upgrade/PlayerCarryCapacityUpgrade.h"

namespace Assets::Game::Scripts::Upgrade {

void PlayerCarryCapacityUpgrade::Awake() {
    Instance = this;
    Load();
}

void PlayerCarryCapacityUpgrade::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::Upgrade
