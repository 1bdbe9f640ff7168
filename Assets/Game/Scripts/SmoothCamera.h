#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/Connection.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/CameraStateInfo.h"

// The camera rig root: hands its target, itself and its pivot to the camera-state asset of the
// current game state, at the moment chosen by updateType.
class SmoothCamera : public engine::Behaviour {
public:
    enum class UpdateType : std::int32_t { EveryFrame = 0, EveryPhysicsStep = 1, AfterAllUpdates = 2 };

    UpdateType updateType = UpdateType::EveryFrame;
    engine::Ref<engine::Transform> pivot;
    bool autoFindPlayer = true;
    std::string targetTag;
    engine::Ref<engine::Transform> Target;
    std::vector<CameraStateInfo> cameraStates;
    engine::Ref<BaseCameraState> cameraState;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Makes the asset of every entry for `state` active, the last one winning.
    void OnGameStateChanged(GameState state);

private:
    void Drive(float deltaTime);
    engine::Connection subscription_;
};
