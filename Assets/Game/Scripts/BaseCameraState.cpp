/*
 * Holds the easing that the camera kinds share: each call moves a value by a clamped fraction of
 * the gap that is left, so it slows near the goal and can't overshoot.
 */
#include "Assets/Game/Scripts/BaseCameraState.h"

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void BaseCameraState::UpdateFOV(engine::Transform& camera) {
    if (!cam) {
        cam = camera.gameObject()->GetComponentInChildren<engine::Camera>(true);
    }
    const float aim = changeFOV ? targetFOV : deafultFOV;
    const float rate = changeFOV ? fOVChangeSpeed : defaultFOVChangeSpeed;
    const float current = cam ? cam->fieldOfView() : currentFOV;
    // From 60 towards 90 at rate 0.25, a 0.02 s frame gives a factor of 0.005 and a step of 0.15
    // degrees.
    currentFOV = current + (aim - current) * engine::Mathf::Clamp01(rate * engine::Time::deltaTime());
    if (cam) {
        cam->SetFieldOfView(currentFOV);
    }
}

void BaseCameraState::EasePivotAndRoot(engine::Transform& camera, engine::Transform& pivot,
                                       const engine::Vector3& goal, float speed, float deltaTime) const {
    const float factor = engine::Mathf::Clamp01(speed * deltaTime);
    pivot.SetLocalPosition(engine::Vector3::Lerp(pivot.localPosition(), posOffset, factor));
    camera.SetPosition(engine::Vector3::Lerp(camera.position(), goal, factor));
}
