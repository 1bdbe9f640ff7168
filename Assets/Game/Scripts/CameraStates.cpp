/*
 * Implements the camera kinds as variations on one step: choose a goal position, ease the rig root
 * and pivot towards it, turn the root, then ease the field of view. They differ mainly in the goal
 * and in what the root turns towards. RotatorCamera only turns and ignores its target; the other
 * kinds read the target without a test, so it must not be null. SmoothCameraRotate works out its
 * own placement, leaves the pivot alone and doesn't touch the field of view.
 */
#include "Assets/Game/Scripts/CameraStates.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/Utilities/Utility.h"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Slerps the rig root's rotation towards `goal` by `factor`.
void TurnTowards(engine::Transform& camera, const Quaternion& goal, float factor) {
    camera.SetRotation(Quaternion::Slerp(camera.rotation(), goal, factor));
}

// The pitch-easing orbit shared by the two rotator kinds.
void Orbit(engine::Transform& camera, const Vector3& rotateOffset, float angleLerpSpeed, float rotateSpeed,
           float deltaTime, float& xValue, Vector3& offsetLerping) {
    const float pitch = camera.localEulerAngles().x;
    // With pitch 30, rotateOffset.x 10, speed 10 and a 0.02 s step, the factor is 0.2 and x
    // becomes 26. The next step starts from the transform's pitch again, not from xValue.
    const float x = Mathf::Lerp(pitch, rotateOffset.x, Mathf::Clamp01(angleLerpSpeed * deltaTime));
    xValue = x;
    offsetLerping = Vector3(x, rotateOffset.y, rotateOffset.z);
    Utility::ObjectRotator(camera, rotateSpeed, Utility::Axis::Y, offsetLerping);
}

} // namespace

void FollowCamera::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                engine::Transform& pivot, float deltaTime) {
    EasePivotAndRoot(camera, pivot, target->position(), followSpeed, deltaTime);
    Utility::LookAt(camera, *target, lookOffset, lookSpeed, Utility::Axis::Y);
    UpdateFOV(camera);
}

void FollowCameraPro::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                   engine::Transform& pivot, float deltaTime) {
    dir = (target->position() - camera.position()).normalized();
    // The goal lies one unit short of the target: with the camera at the origin and the target at
    // (0, 0, 10), it is (0, 0, 9). A camera nearer than one unit is eased back.
    EasePivotAndRoot(camera, pivot, target->position() - dir, followSpeed, deltaTime);
    Utility::FollowRotation(camera, *target, lookOffset, lookSpeed);
    UpdateFOV(camera);
}

void FollowCameraProAxis::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                       engine::Transform& pivot, float deltaTime) {
    const Vector3 own = camera.position();
    const Vector3 aim = target->position();
    // An axis whose flag is missing keeps the camera's own coordinate. With _axis 5, own (1, 5, 0)
    // and aim (8, 2, 6) give (8, 5, 6); with 0 the root stays put while the pivot still eases.
    const Vector3 goal((_axis & static_cast<int>(AxisMask::X)) != 0 ? aim.x : own.x,
                       (_axis & static_cast<int>(AxisMask::Y)) != 0 ? aim.y : own.y,
                       (_axis & static_cast<int>(AxisMask::Z)) != 0 ? aim.z : own.z);
    EasePivotAndRoot(camera, pivot, goal, followSpeed, deltaTime);
    TurnTowards(camera, Quaternion::Euler(lookOffset), lookSpeed * deltaTime);
    UpdateFOV(camera);
}

void FollowCameraRotation::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                        engine::Transform& pivot, float deltaTime) {
    EasePivotAndRoot(camera, pivot, target->position(), followSpeed, deltaTime);
    TurnTowards(camera, target->rotation(), lookSpeed * deltaTime);
    UpdateFOV(camera);
}

void FollowRotatorCamera::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                       engine::Transform& pivot, float deltaTime) {
    EasePivotAndRoot(camera, pivot, target->position(), followSpeed, deltaTime);
    Orbit(camera, rotateOffset, angleLerpSpeed, rotateSpeed, deltaTime, xValue, offsetLerping);
    UpdateFOV(camera);
}

void RotatorCamera::UpdateCamera(engine::Transform* /*target*/, engine::Transform& camera,
                                 engine::Transform& /*pivot*/, float deltaTime) {
    Orbit(camera, rotateOffset, angleLerpSpeed, rotateSpeed, deltaTime, xValue, offsetLerping);
    UpdateFOV(camera);
}

void SimpleFollow::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                engine::Transform& pivot, float deltaTime) {
    EasePivotAndRoot(camera, pivot, target->position(), followSpeed, deltaTime);
    // lookOffset is the whole view direction here, so the target's own turning has no effect.
    TurnTowards(camera, Quaternion::Euler(lookOffset), lookSpeed * deltaTime);
    UpdateFOV(camera);
}

void SmoothCameraRotate::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                      engine::Transform& /*pivot*/, float deltaTime) {
    const float wantedYaw = target->eulerAngles().y;
    const float currentYaw = camera.eulerAngles().y;
    // Repeat wraps the difference into 0 to 360, and the test below makes it the shorter way
    // round. From 350 to 10 gives 20, and from 10 to 350 gives 340, then -20.
    float delta = Mathf::Repeat(wantedYaw - currentYaw, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    const float yaw = currentYaw + delta * Mathf::Clamp01(rotationDamping * deltaTime);
    const float currentHeight = camera.position().y;
    const float newHeight = currentHeight + (target->position().y + height - currentHeight) *
                                                Mathf::Clamp01(heightDamping * deltaTime);
    // Only yaw and height are eased; the horizontal place follows the target at once. The
    // direction is level, so distance is measured along the ground: with 10 and a height of 5, the
    // settled camera is about 11.2 from the target.
    Vector3 place = target->position() - distance * (Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward());
    place.y = newHeight;
    camera.SetPosition(place);
    // Comes after the move so that the view is aimed from the new place.
    camera.LookAt(*target);
}
