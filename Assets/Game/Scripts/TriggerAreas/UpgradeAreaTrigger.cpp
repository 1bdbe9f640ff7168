#include "Assets/Game/Scripts/TriggerAreas/UpgradeAreaTrigger.h"

#include "engine/core/Errors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"

namespace Assets::Game::Scripts::TriggerAreas {

using Humans::Player::Commander::PlayerCommanderController;

bool UpgradeAreaTrigger::IsCommander(const engine::Collider& other) {
    const PlayerCommanderController* commander = PlayerCommanderController::Instance.get();
    if (commander == nullptr ||
        other.gameObject()->layer() != Managers::LayerTagManager::Instance().PlayerLayerIndex()) {
        return false;
    }
    const engine::GameObject* body = commander->gameObject();
    const engine::Rigidbody* attached = other.attachedRigidbody();
    return other.gameObject() == body || (attached != nullptr && attached->gameObject() == body);
}

void UpgradeAreaTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsCommander(other)) {
        return;
    }
    if (!_upgradeAreaOnHoldState) {
        throw engine::MissingReferenceError(gameObject()->name() + ": the trigger has no waiting state");
    }
    _upgradeAreaOnHoldState->GoNextState = true;
}

void UpgradeAreaTrigger::OnTriggerExit(engine::Collider& other) {
    if (!IsCommander(other)) {
        return;
    }
    if (!_upgradeAreaOnHoldState || !_upgradeAreaOpeningState || !StateManager) {
        throw engine::MissingReferenceError(gameObject()->name() +
                                            ": the trigger is missing a state reference");
    }
    _upgradeAreaOnHoldState->GoNextState = false;
    if (StateManager->CurrentState() == _upgradeAreaOpeningState.get()) {
        _upgradeAreaOpeningState->GoOnHoldState = true;
    }
}

} // namespace Assets::Game::Scripts::TriggerAreas
