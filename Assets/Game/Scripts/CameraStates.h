/*
 * Declares the camera kinds, each with its own speeds and an override of UpdateCamera. The speeds
 * are rates per second that get multiplied by the step, so their effect depends on the step's
 * length. Fields that the updates write live in the asset beside the settings.
 */
#pragma once

#include <cstdint>

#include "Assets/Game/Scripts/BaseCameraState.h"

// The eight ways a rig can follow. Each is a shared asset configured in data.

class FollowCamera : public BaseCameraState {
public:
    // At 4, a 0.02 s step closes 8 percent of the gap, and a step of 0.25 s or more reaches the
    // goal.
    float followSpeed = 4.0f;
    float lookSpeed = 10.0f;
    void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform& pivot,
                      float deltaTime) override;
};

// Stops one unit short of the target instead of sitting on it, and takes its rotation from the
// target.
class FollowCameraPro : public BaseCameraState {
public:
    float followSpeed = 4.0f;
    float lookSpeed = 10.0f;
    engine::Vector3 dir; // last direction to the target
    void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform& pivot,
                      float deltaTime) override;
};

// Follows along the chosen world axes only and eases to the fixed view in lookOffset.
class FollowCameraProAxis : public BaseCameraState {
public:
    enum class AxisMask : std::int32_t { X = 1, Y = 2, Z = 4 };
    // Add the flags to combine them: 5 follows X and Z and keeps the height. The default 0 follows
    // nothing.
    std::int32_t _axis = 0; // AxisMask flags
    float followSpeed = 4.0f;
    float lookSpeed = 10.0f;
    void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform& pivot,
                      float deltaTime) override;
};

// Copies the target's full rotation, eased, without using lookOffset.
class FollowCameraRotation : public BaseCameraState {
public:
    float followSpeed = 4.0f;
    float lookSpeed = 10.0f;
    void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform& pivot,
                      float deltaTime) override;
};

// Follows the target while turning about Y.
class FollowRotatorCamera : public BaseCameraState {
public:
    float followSpeed = 4.0f;
    float rotateSpeed = 1.0f;
    float angleLerpSpeed = 10.0f;
    // x is the pitch to ease to; y and z are passed on unchanged.
    engine::Vector3 rotateOffset;
    // Working value: the eased pitch with the y and z of rotateOffset.
    engine::Vector3 offsetLerping;
    float xValue = 0.0f;
    void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform& pivot,
                      float deltaTime) override;
};

// The same orbit without the following, so the root keeps its position.
class RotatorCamera : public BaseCameraState {
public:
    float rotateSpeed = 1.0f;
    float angleLerpSpeed = 10.0f;
    engine::Vector3 rotateOffset;
    engine::Vector3 offsetLerping;
    float xValue = 0.0f;
    void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform& pivot,
                      float deltaTime) override;
};

// Acts like FollowCameraProAxis with all three axes set.
class SimpleFollow : public BaseCameraState {
public:
    float followSpeed = 4.0f;
    float lookSpeed = 10.0f;
    void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform& pivot,
                      float deltaTime) override;
};

// Stays behind the target's heading and looks straight at it.
class SmoothCameraRotate : public BaseCameraState {
public:
    float distance = 10.0f;
    // Added to the target's y, not to the ground's.
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform& pivot,
                      float deltaTime) override;
};
