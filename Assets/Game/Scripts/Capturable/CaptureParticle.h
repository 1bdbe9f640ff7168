#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Capturable {

// The explosions of a capture, played from scene events.
class CaptureParticle : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particlesExplosions;

    // In list order.
    void PlayExplosionParticles();
};

} // namespace Assets::Game::Scripts::Capturable
