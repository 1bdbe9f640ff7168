/*
 * Walks the list and hands each live system to the single-system overload, which does the
 * detaching and playing.
 */
#include "Assets/Game/Scripts/ParticlePlayer.h"

#include "engine/scene/Transform.h"

void ParticlePlayer::PlayParticle() {
    for (const engine::Ref<engine::ParticleSystem>& particle : Particles) {
        if (particle != nullptr) {
            PlayParticle(*particle);
        }
    }
}

void ParticlePlayer::PlayParticle(engine::ParticleSystem& particle) {
    // Detaching comes first, so the effect never starts under its old parent.
    if (SetParentNull) {
        particle.transform()->SetParent(nullptr, true);
    }
    particle.Play();
}
