#pragma once

// Registers the camera rigs: the camera-state assets, SmoothCamera, GameCameraController,
// CameraLookAt and CameraManager. Idempotent.
void RegisterCameraTypes();
