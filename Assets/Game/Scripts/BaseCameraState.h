#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/ScriptableBase.h"

// A shared settings asset that moves a camera rig each update; one kind per way of following.
// Shared: two rigs using one asset share its small state (dir, xValue, cam, currentFOV).
class BaseCameraState : public ScriptableBase {
public:
    float deafultFOV = 60.0f;
    bool changeFOV = false;
    float targetFOV = 90.0f;
    float fOVChangeSpeed = 0.25f;
    float defaultFOVChangeSpeed = 1.0f;
    engine::Vector3 posOffset;  // pivot's resting place in the rig root's local space
    engine::Vector3 lookOffset; // Euler degrees: extra rotation or fixed view, by kind
    engine::Ref<engine::Camera> cam;
    float currentFOV = 60.0f;

    engine::Vector3 PosOffset() const { return posOffset; }
    void SetPosOffset(const engine::Vector3& value) { posOffset = value; }
    engine::Vector3 LookOffset() const { return lookOffset; }
    void SetLookOffset(const engine::Vector3& value) { lookOffset = value; }

    // deltaTime: the step the rig runs in (frame or physics step), seconds.
    virtual void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform& pivot,
                              float deltaTime) = 0;
    // Eases the first camera under `camera` towards the aimed field of view, on frame time.
    void UpdateFOV(engine::Transform& camera);

protected:
    // Pivot towards posOffset and rig root towards `goal`, by clamp(speed × dt, 0, 1).
    void EasePivotAndRoot(engine::Transform& camera, engine::Transform& pivot, const engine::Vector3& goal,
                          float speed, float deltaTime) const;
};
