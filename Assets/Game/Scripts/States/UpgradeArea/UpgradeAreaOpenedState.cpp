/*
 * Opens the upgrade menu on entry and keeps the area in this state while the menu stays open.
 * Execute asks the manager every frame, and once the menu is closed the area goes back to
 * NextStates[0].
 */
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOpenedState.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/UpgradeManager.h"

namespace Assets::Game::Scripts::States::UpgradeArea {

namespace {

// Looked up at each use, so a missing manager raises an error naming the area.
UpgradeManager& Manager(const engine::GameObject& area) {
    if (!UpgradeManager::Instance) {
        throw engine::MissingReferenceError(area.name() + ": the scene has no UpgradeManager");
    }
    return *UpgradeManager::Instance;
}

} // namespace

void UpgradeAreaOpenedState::OnEnter() {
    Manager(*gameObject()).ToggleUpgradeMenu(true);
}

void UpgradeAreaOpenedState::Execute() {
    Opened();
    if (!Manager(*gameObject()).IsUpgradeMenuOpen()) {
        // Set and acted on in the same Execute, so the area leaves on the frame that finds the
        // menu closed.
        GoOnHoldState = true;
    }
    CheckNextStateConditions();
}

void UpgradeAreaOpenedState::OnExit() {
    GoOnHoldState = false;
}

void UpgradeAreaOpenedState::CheckNextStateConditions() {
    if (GoOnHoldState) {
        GoOnHoldState = false;
        ChangeState(0);
    }
}

} // namespace Assets::Game::Scripts::States::UpgradeArea
