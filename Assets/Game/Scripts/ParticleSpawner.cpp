/*
 * Copies a template under a parent and has the ParticlePlayer on the same object play the copy.
 * The short overload uses ParticlePlayPoint as the parent. Start must have run first, since it
 * looks the player up.
 */
#include "Assets/Game/Scripts/ParticleSpawner.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Instantiate.h"

void ParticleSpawner::Start() {
    particlePlayer = GetComponent<ParticlePlayer>();
}

engine::GameObject* ParticleSpawner::SpawnParticle(const engine::GameObject& particleTemplate,
                                                   bool setparentNull) {
    return SpawnParticle(particleTemplate, ParticlePlayPoint.get(), setparentNull);
}

engine::GameObject* ParticleSpawner::SpawnParticle(const engine::GameObject& particleTemplate,
                                                   engine::Transform* parent, bool setparentNull) {
    engine::GameObject* copy = engine::Instantiate(particleTemplate, parent);
    // Set even if the copy has no particle system, and it stays set for later plays through this
    // player.
    particlePlayer->SetParentNull = setparentNull;
    if (engine::ParticleSystem* particle = copy->GetComponent<engine::ParticleSystem>()) {
        particlePlayer->PlayParticle(*particle);
    }
    return copy;
}
