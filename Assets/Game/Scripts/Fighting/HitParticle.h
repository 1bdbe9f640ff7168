#pragma once

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Fighting {

// A bullet's pooled hit effect: goes back to the pool by itself once its particles have stopped.
// Must sit on the same object as its particle system, which reports the stop to it.
class HitParticle : public engine::Behaviour {
public:
    static inline const std::string kPoolKey = "BulletHit";

    engine::Ref<engine::ParticleSystem> hitParticle;

    void Start() override;
    void OnParticleSystemStopped() override;
};

} // namespace Assets::Game::Scripts::Fighting
