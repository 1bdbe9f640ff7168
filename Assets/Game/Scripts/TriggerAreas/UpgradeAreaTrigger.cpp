/*
 * Turns the commander's crossings into state flags: entering asks the waiting state to go on, and
 * leaving withdraws that. The states act on the flags in their own checks, so no state changes
 * here.
 */
#include "Assets/Game/Scripts/TriggerAreas/UpgradeAreaTrigger.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/TriggerAreas/CommanderPresence.h"

namespace Assets::Game::Scripts::TriggerAreas {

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
    // The flag is cleared only when the opening state exits. Set at another time, it would linger
    // and cancel the next opening at its first check.
    if (StateManager->CurrentState() == _upgradeAreaOpeningState.get()) {
        _upgradeAreaOpeningState->GoOnHoldState = true;
    }
}

} // namespace Assets::Game::Scripts::TriggerAreas
