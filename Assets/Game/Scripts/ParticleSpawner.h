#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/ParticlePlayer.h"

// Spawns copies of particle effects at a point and plays them through the ParticlePlayer on the
// same object.
class ParticleSpawner : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ParticlePlayPoint;
    engine::Ref<ParticlePlayer> particlePlayer; // found when the scene starts

    void Start() override;
    // The copy is returned; a template without a particle system is copied but nothing plays.
    engine::GameObject* SpawnParticle(const engine::GameObject& particleTemplate, bool setparentNull);
    engine::GameObject* SpawnParticle(const engine::GameObject& particleTemplate, engine::Transform* parent,
                                      bool setparentNull);
};
