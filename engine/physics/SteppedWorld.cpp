#include "engine/physics/SteppedWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/BodyBinding.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderBinding.h"
#include "engine/physics/MotionMemo.h"

namespace engine {

namespace {

BoxInputs* InputsOf(btCollisionObject& object) {
    if (object.getUserIndex() == ColliderBinding::kUserIndex) {
        return &static_cast<ColliderBinding*>(object.getUserPointer())->box;
    }
    if (object.getUserIndex() == BodyBinding::kUserIndex) {
        return &static_cast<BodyBinding*>(object.getUserPointer())->box;
    }
    return nullptr;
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

void SteppedWorld::updateAabbs() {
    RefreshActiveBoxes(Pass::BeforePairs);
}

void SteppedWorld::RefreshActiveBoxes(Pass pass) {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (m_forceUpdateAllAabbs || object->isActive()) {
            RefreshBox(*object, pass);
        }
    }
}

void SteppedWorld::RefreshBox(btCollisionObject& object, Pass pass) {
    BoxInputs* inputs = InputsOf(object);
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    const bool continuous = getDispatchInfo().m_useContinuous &&
                            object.getInternalType() == btCollisionObject::CO_RIGID_BODY &&
                            !object.isStaticOrKinematicObject();
    const bool unchanged = inputs != nullptr && inputs->valid && proxy != nullptr && inputs->proxy == proxy &&
                           inputs->continuous == continuous &&
                           SameBits(object.getWorldTransform(), inputs->world) &&
                           (!continuous ||
                            SameBits(object.getInterpolationWorldTransform(), inputs->interpolation));
    if (unchanged) {
        if (object.getActivationState() == DISABLE_DEACTIVATION) {
            const auto& broadphase = static_cast<const btDbvtBroadphase&>(*getBroadphase());
            const bool staged = pass == Pass::Anytime ? proxy->stage != btDbvtBroadphase::STAGECOUNT
                                                      : proxy->stage == broadphase.m_stageCurrent;
            if (staged) {
                return;
            }
        }
        // The proxy holds the box these same inputs gave: set it again without working it out.
        const btVector3 boxMin = proxy->m_aabbMin;
        const btVector3 boxMax = proxy->m_aabbMax;
        getBroadphase()->setAabb(proxy, boxMin, boxMax, getDispatcher());
        return;
    }
    updateSingleAabb(&object);
    if (inputs != nullptr) {
        inputs->world = object.getWorldTransform();
        inputs->interpolation = object.getInterpolationWorldTransform();
        inputs->proxy = proxy;
        inputs->continuous = continuous;
        // A box Bullet refused as too large was never set, so the proxy's is not this one.
        inputs->valid = object.getActivationState() != DISABLE_SIMULATION;
    }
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
