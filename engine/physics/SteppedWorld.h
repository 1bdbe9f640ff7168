#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

// What a Bullet object's broadphase box was last computed from.
struct BoxInputs {
    btTransform world;
    btTransform interpolation;
    const btBroadphaseProxy* proxy = nullptr;
    bool continuous = false; // the interpolated pose widened the box
    bool valid = false;      // cleared whenever the shape or the proxy changes
};

// Bullet's dynamics world, refreshing broadphase boxes only where that can change anything.
// Bullet sets the box of every active object in each step's pass before it finds pairs, and the
// physics world sets them again wherever a pose moves. A box set to exactly the box the proxy
// already has (the same pose, interpolated pose and shape as last time) changes nothing in the
// tree or the pairs; it only moves the proxy to the head of the current stage's list, and that
// order matters only for proxies that miss a whole step's pass. So for an object that never
// sleeps such a call is skipped, except the first of each step in the pass before the pairs
// (which keeps the proxy out of the fixed set, exactly as before). Sleeping and static objects
// are always refreshed, and a refresh with unchanged inputs sets the box the proxy already holds
// instead of computing it again. Bodies' motion is predicted through a memo (see MotionMemo).
// Internal to the physics module.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    enum class Pass { Anytime, BeforePairs };

    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;
    // updateSingleAabb, unless the call would change nothing (see above).
    void RefreshBox(btCollisionObject& object, Pass pass = Pass::Anytime);
    // The box of every active object, as Bullet's own pass does.
    void RefreshActiveBoxes(Pass pass);

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;
};

} // namespace engine
