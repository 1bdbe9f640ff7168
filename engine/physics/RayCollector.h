#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/scene/Layers.h"

namespace engine {

class Collider;

// Gathers ray hits on colliders in a layer mask, per collider rather than per Bullet object
// (a body's compound holds several colliders). Internal to the physics module.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        Collider* collider;
        btScalar fraction;
        btVector3 normal;
    };

    // `all`: every collider on the ray, each with its nearest hit; otherwise only the closest.
    RayCollector(LayerMask mask, bool triggers, bool all) : mask_(mask), triggers_(triggers), all_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    const std::vector<Hit>& hits() const { return hits_; }

private:
    bool Accepts(const Collider& collider) const;

    LayerMask mask_;
    bool triggers_;
    bool all_;
    std::vector<Hit> hits_;
};

} // namespace engine
