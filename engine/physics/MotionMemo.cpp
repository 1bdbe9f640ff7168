/*
 * Predicts where a body will be after a step, reusing the stored pose when pose, velocities and
 * step all match the last prediction bit for bit.
 */
#include "engine/physics/MotionMemo.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/SameBits.h"

namespace engine {

void PredictMotion(btRigidBody& body, MotionMemo* memo, btScalar step, btTransform& predicted) {
    if (memo == nullptr) {
        body.predictIntegratedTransform(step, predicted);
        return;
    }
    // The valid flag is tested first because a fresh memo holds no meaningful pose or velocities
    // yet.
    if (memo->valid && SameBits(memo->step, step) && SameBits(memo->from, body.getWorldTransform()) &&
        SameBits(memo->linear, body.getLinearVelocity()) &&
        SameBits(memo->angular, body.getAngularVelocity())) {
        predicted = memo->to;
        return;
    }
    memo->from = body.getWorldTransform();
    memo->linear = body.getLinearVelocity();
    memo->angular = body.getAngularVelocity();
    memo->step = step;
    body.predictIntegratedTransform(step, predicted);
    memo->to = predicted;
    memo->valid = true;
}

} // namespace engine
