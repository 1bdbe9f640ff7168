#include "engine/physics/BoxRefresh.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/BodyBinding.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderBinding.h"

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
    const auto* proxy = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
    const bool continuous = getDispatchInfo().m_useContinuous &&
                            object.getInternalType() == btCollisionObject::CO_RIGID_BODY &&
                            !object.isStaticOrKinematicObject();
    if (inputs != nullptr && inputs->valid && proxy != nullptr && inputs->proxy == proxy &&
        inputs->continuous == continuous && object.getActivationState() == DISABLE_DEACTIVATION) {
        const auto& broadphase = static_cast<const btDbvtBroadphase&>(*getBroadphase());
        const bool staged = pass == Pass::Anytime ? proxy->stage != btDbvtBroadphase::STAGECOUNT
                                                  : proxy->stage == broadphase.m_stageCurrent;
        if (staged && SameBits(object.getWorldTransform(), inputs->world) &&
            (!continuous || SameBits(object.getInterpolationWorldTransform(), inputs->interpolation))) {
            return;
        }
    }
    updateSingleAabb(&object);
    if (inputs != nullptr) {
        inputs->world = object.getWorldTransform();
        inputs->interpolation = object.getInterpolationWorldTransform();
        inputs->proxy = proxy;
        inputs->continuous = continuous;
        inputs->valid = true;
    }
}

} // namespace engine
