#include "engine/physics/MotionMemo.h"

#include <cstring>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/BodyBinding.h"
#include "engine/physics/BoxRefresh.h"
#include "engine/physics/BulletMath.h"

namespace engine {

namespace {

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(&a, &b, sizeof(btVector3)) == 0;
}

MotionMemo* MemoOf(btRigidBody& body) {
    if (body.getUserIndex() == BodyBinding::kUserIndex) {
        return &static_cast<BodyBinding*>(body.getUserPointer())->motion;
    }
    return nullptr;
}

// Bullet sweeps such a body ahead of its motion; everything else about moving it is prediction.
bool Continuous(const btRigidBody& body, const btDispatcherInfo& info) {
    return info.m_useContinuous && body.getCcdSquareMotionThreshold() != 0.0f;
}

} // namespace

void PredictMotion(btRigidBody& body, MotionMemo* memo, btScalar step, btTransform& predicted) {
    if (memo == nullptr) {
        body.predictIntegratedTransform(step, predicted);
        return;
    }
    if (memo->valid && std::memcmp(&memo->step, &step, sizeof step) == 0 &&
        engine::SameBits(memo->from, body.getWorldTransform()) &&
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

// As Bullet's own: damping, then the pose the body would reach unhindered.
void SteppedWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (!body.isStaticOrKinematicObject()) {
            body.applyDamping(timeStep);
            PredictMotion(body, MemoOf(body), timeStep, body.getInterpolationWorldTransform());
        }
    }
}

// Bullet predicts every body here only to see whether it moves far enough for a sweep, which it
// does only for bodies with a continuous-collision threshold; for the others nothing is kept.
void SteppedWorld::createPredictiveContacts(btScalar timeStep) {
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        if (Continuous(*m_nonStaticRigidBodies[i], getDispatchInfo())) {
            createPredictiveContactsInternal(&m_nonStaticRigidBodies[i], 1, timeStep);
        } else {
            m_nonStaticRigidBodies[i]->setHitFraction(1.0f);
        }
    }
}

// As Bullet's own, with swept bodies and speculative restitution left to Bullet.
void SteppedWorld::integrateTransforms(btScalar timeStep) {
    if (m_applySpeculativeContactRestitution) {
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        return;
    }
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (Continuous(body, getDispatchInfo())) {
            integrateTransformsInternal(&m_nonStaticRigidBodies[i], 1, timeStep);
            continue;
        }
        body.setHitFraction(1.0f);
        if (body.isActive() && !body.isStaticOrKinematicObject()) {
            btTransform predicted;
            PredictMotion(body, MemoOf(body), timeStep, predicted);
            body.proceedToTransform(predicted);
        }
    }
}

} // namespace engine
