#pragma once

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

class btRigidBody;

namespace engine {

// The pose Bullet last predicted for a body and what it was predicted from. A prediction reads
// nothing but the body's pose, its two velocities and the step, so the same inputs bit for bit
// give the same pose: a body at rest is not predicted again. Internal to the physics module.
struct MotionMemo {
    btTransform from;
    btVector3 linear;
    btVector3 angular;
    btScalar step = 0.0f;
    btTransform to;
    bool valid = false;
};

// What btRigidBody::predictIntegratedTransform gives, recalled from `memo` when it can be.
void PredictMotion(btRigidBody& body, MotionMemo* memo, btScalar step, btTransform& predicted);

} // namespace engine
