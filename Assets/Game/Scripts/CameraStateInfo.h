#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/BaseCameraState.h"
#include "Assets/Game/Scripts/GameState.h"

// Which camera-state asset a rig uses in which game state.
struct CameraStateInfo {
    engine::Ref<BaseCameraState> cameraState;
    GameState gameState = GameState::MainMenu;
};
