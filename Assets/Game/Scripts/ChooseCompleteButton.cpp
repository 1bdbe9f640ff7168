/*
 * Carries a button press through the switch to play: game manager first, then the input object,
 * the camera and the HUD. The scene's instance is looked up on demand and cached.
 */
#include "Assets/Game/Scripts/ChooseCompleteButton.h"

#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/GamePlayUI.h"
#include "Assets/Game/Scripts/Managers/CameraManager.h"
#include "Assets/Game/Scripts/Managers/GamePlayManager.h"
#include "Assets/Game/Scripts/Required.h"

using Assets::Game::Scripts::Managers::CameraManager;
using Assets::Game::Scripts::Managers::GamePlayManager;

ChooseCompleteButton* ChooseCompleteButton::Instance() {
    // An empty cache triggers a new search, so a failed lookup is retried on the next call.
    if (!instance) {
        instance = engine::FindObjectOfType<ChooseCompleteButton>();
    }
    return instance.get();
}

void ChooseCompleteButton::OnDestroy() {
    // Clears the cache only if it points here, so destroying a duplicate leaves the cached one in
    // place.
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void ChooseCompleteButton::OnPressedButton() {
    GamePlayManager::Instance->Gameplay();
    InputController->gameObject()->SetActive(false);
    CameraManager::Instance->ActiveGamePlayCamera();
    GamePlayUI& display = Required(GamePlayUI::Instance(), "GamePlayUI");
    display.ReturnToGamePlay();
    display.ToggleCooldownUIArea(false);
}
