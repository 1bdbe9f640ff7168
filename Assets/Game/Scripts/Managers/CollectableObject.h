#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/Coroutine.h"

namespace Assets::Game::Scripts::Managers {

// Plays a collectable's pick-up effect at the end of the frame it was taken in, once the frame's
// moves are done.
class CollectableObject : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> PickUpParticle;

    void PlayPickUpParticle();

private:
    engine::Coroutine PlayAtEndOfFrame();
};

} // namespace Assets::Game::Scripts::Managers
