#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// Keeps a world-space label facing the way the main camera looks.
class CameraLookAt : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> _mainCam;

    void Start() override { _mainCam = engine::Camera::main(); }
    void Update() override;
};
