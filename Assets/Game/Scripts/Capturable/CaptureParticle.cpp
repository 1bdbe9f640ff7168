/*
 * Starts the listed particle systems one after another; an empty list does nothing.
 */
#include "Assets/Game/Scripts/Capturable/CaptureParticle.h"

namespace Assets::Game::Scripts::Capturable {

void CaptureParticle::PlayExplosionParticles() {
    for (const engine::Ref<engine::ParticleSystem>& particles : particlesExplosions) {
        particles->Play();
    }
}

} // namespace Assets::Game::Scripts::Capturable
