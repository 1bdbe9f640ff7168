/*
 * Makes the latest speed upgrade to awake the shared Instance; destroying an older one leaves it
 * in place.
 */
#include "Assets/Game/Scripts/Upgrade/PlayerMoveSpeedUpgrade.h"

namespace Assets::Game::Scripts::Upgrade {

void PlayerMoveSpeedUpgrade::Awake() {
    Instance = this;
    Load();
}

void PlayerMoveSpeedUpgrade::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::Upgrade
