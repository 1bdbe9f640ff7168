#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Coroutine.h"

namespace Assets::Game::Scripts::Fighting {

// The projectile contract; the base does nothing by itself.
class AmmoBase : public engine::Behaviour {
public:
    virtual void GoToTarget(engine::Ref<engine::Transform> /*targetTransform*/) {}
    virtual void MoveBullet() {}
    virtual void InvokeWaitForDisable() {}
    virtual void ResetAmmo() {}
    // Waits one frame and ends.
    virtual engine::Coroutine TouchAndDestroyIEnum();
};

} // namespace Assets::Game::Scripts::Fighting
