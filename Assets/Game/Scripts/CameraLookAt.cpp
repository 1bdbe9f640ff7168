/*
 * Copies the main camera's forward direction on each update, looking the camera up again while the
 * reference is empty.
 */
#include "Assets/Game/Scripts/CameraLookAt.h"

void CameraLookAt::Update() {
    if (!_mainCam) {
        _mainCam = engine::Camera::main();
    }
    if (_mainCam) {
        transform()->SetForward(_mainCam->transform()->forward());
    }
}
