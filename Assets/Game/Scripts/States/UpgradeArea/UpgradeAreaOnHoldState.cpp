/*
 * Holds the area closed until GoNextState is set, then goes to NextStates[0]. Each entry starts
 * the bar afresh, and leaving clears the flag, so a later wait needs a new signal.
 */
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOnHoldState.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"

namespace Assets::Game::Scripts::States::UpgradeArea {

void UpgradeAreaOnHoldState::OnEnter() {
    if (!UpgradeAreaReferences) {
        throw engine::MissingReferenceError(gameObject()->name() +
                                            ": the waiting state has no UpgradeAreaReferences");
    }
    // A range of 0 to 1 is set before the bar is drawn, and it jumps to empty without smoothing.
    UpgradeAreaReferences->MaxValue = 1.0f;
    UpgradeAreaReferences->CurrentValue = 0.0f;
    UpgradeAreaReferences->SetFillBarValue(false);
}

void UpgradeAreaOnHoldState::Execute() {
    CheckNextStateConditions();
}

void UpgradeAreaOnHoldState::OnExit() {
    GoNextState = false;
}

void UpgradeAreaOnHoldState::CheckNextStateConditions() {
    if (GoNextState) {
        ChangeState(0);
    }
}

} // namespace Assets::Game::Scripts::States::UpgradeArea
