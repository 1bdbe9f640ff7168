#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// Plays a set of particle effects on demand, optionally freeing them from their parent first so
// they stay where they started.
class ParticlePlayer : public engine::Behaviour {
public:
    bool SetParentNull = false;
    std::vector<engine::Ref<engine::ParticleSystem>> Particles;

    // Every system of Particles, in order; destroyed entries are skipped.
    void PlayParticle();
    void PlayParticle(engine::ParticleSystem& particle);
};
