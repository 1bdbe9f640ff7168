/*
 * Refreshes the broadphase boxes of collision objects, reusing the last box while everything it
 * was computed from is unchanged. Bullet enters through updateAabbs before it looks for
 * overlapping pairs; each active object then goes through RefreshBox. The inputs of the last
 * computation live in the BoxInputs of the object's binding, found through its user index and
 * pointer.
 */
#include "engine/physics/BoxRefresh.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/BodyBinding.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderBinding.h"

namespace engine {

namespace {

// The user index says which binding type the user pointer holds, so the two must be set together.
// Other objects get null and have their box computed every time.
BoxInputs* InputsOf(btCollisionObject& object) {
    if (object.getUserIndex() == ColliderBinding::kUserIndex) {
        return &static_cast<ColliderBinding*>(object.getUserPointer())->box;
    }
    if (object.getUserIndex() == BodyBinding::kUserIndex) {
        return &static_cast<BodyBinding*>(object.getUserPointer())->box;
    }
    return nullptr;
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

// The interpolated pose counts only for continuous objects, whose box Bullet stretches to cover
// it. The shape is not compared: a new shape at the same pose and proxy keeps the old box unless
// valid is cleared.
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
            // STAGECOUNT marks a proxy that has sunk into the broadphase's fixed tree. Before
            // pairs the proxy must be in the current stage; at other times any dynamic stage will
            // do.
            const bool staged = pass == Pass::Anytime ? proxy->stage != btDbvtBroadphase::STAGECOUNT
                                                      : proxy->stage == broadphase.m_stageCurrent;
            if (staged) {
                return;
            }
        }
        // The proxy holds the box these same inputs gave: set it again without working it out.
        const btVector3 boxMin = proxy->m_aabbMin;
        const btVector3 boxMax = proxy->m_aabbMax;
        // Even an unchanged box is set, since setAabb also moves the proxy into the current stage
        // and so keeps it out of the fixed tree.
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

} // namespace engine
