#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Managers::VFX_Manager {

// The effects of a won level.
struct LevelCompleteVFX {
    engine::Ref<engine::ParticleSystem> Confetti;
};

} // namespace Assets::Game::Scripts::Managers::VFX_Manager
