/*
 * Switches the menu object on and off and publishes the current manager through Instance.
 */
#include "Assets/Game/Scripts/UpgradeManager.h"

#include "engine/core/Errors.h"

bool UpgradeManager::IsUpgradeMenuOpen() const {
    return Menu().activeSelf();
}

void UpgradeManager::ToggleUpgradeMenu(bool value) {
    // Menu() throws when the reference is unset, so IsOpen changes only after the menu was found.
    Menu().SetActive(value);
    IsOpen = value;
}

void UpgradeManager::Awake() {
    Instance = this;
}

void UpgradeManager::OnDestroy() {
    // A manager that woke later keeps its place in Instance.
    if (Instance == this) {
        Instance = nullptr;
    }
}

engine::GameObject& UpgradeManager::Menu() const {
    if (!UpgradeMenu) {
        throw engine::MissingReferenceError(gameObject()->name() + ": UpgradeManager has no UpgradeMenu");
    }
    return *UpgradeMenu;
}
