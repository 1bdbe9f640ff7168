/*
 * Redirects the smooth camera on its own object, cached in Awake.
 */
#include "Assets/Game/Scripts/GameCameraController.h"

#include "engine/core/Errors.h"

void GameCameraController::Awake() {
    Instance = this;
    _smoothCamera = GetComponent<SmoothCamera>();
}

void GameCameraController::OnDestroy() {
    // Leaves the slot alone if another controller has taken it.
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

void GameCameraController::ChangeCameraTarget(engine::Transform* target) {
    _smoothCamera->Target = target;
}
