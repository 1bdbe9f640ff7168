#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/SmoothCamera.h"

// Lets other code point the rig at another target (a territory preview, then back).
class GameCameraController : public engine::Behaviour {
public:
    static inline engine::Ref<GameCameraController> Instance;
    engine::Ref<SmoothCamera> _smoothCamera;

    void Awake() override;
    void OnDestroy() override;
    void ChangeCameraTarget(engine::Transform* target);
};
