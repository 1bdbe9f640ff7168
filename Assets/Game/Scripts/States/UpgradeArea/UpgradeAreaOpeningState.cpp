/*
 * Each Execute adds the frame's time to the CurrentValue held in the shared references, redraws
 * the bar and then lets HandOver act on the two flags. Progress lives outside the state, so OnExit
 * clears the flags but leaves CurrentValue as it is.
 */
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOpeningState.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/JoystickValues.h"

namespace Assets::Game::Scripts::States::UpgradeArea {

void UpgradeAreaOpeningState::Execute() {
    if (JoystickValues::Instance && JoystickValues::Instance->IsMoving()) {
        return;
    }
    UpgradeMenuOpening();
    CheckNextStateConditions();
}

void UpgradeAreaOpeningState::OnExit() {
    GoOnHoldState = false;
    GoNextState = false;
}

void UpgradeAreaOpeningState::CheckNextStateConditions() {
    HandOver(GoOnHoldState, GoNextState);
}

void UpgradeAreaOpeningState::UpgradeMenuOpening() {
    if (!UpgradeAreaReferences) {
        throw engine::MissingReferenceError(gameObject()->name() +
                                            ": the opening state has no UpgradeAreaReferences");
    }
    UpgradeAreaReferences->CurrentValue += engine::Time::deltaTime();
    // At 0.98 a frame of 0.03 s gives 1.01, and the flag is raised in time for this Execute's own
    // check.
    if (UpgradeAreaReferences->CurrentValue >= kOpenSeconds) {
        GoNextState = true;
    }
    UpgradeAreaReferences->SetFillBarValue(true);
}

} // namespace Assets::Game::Scripts::States::UpgradeArea
