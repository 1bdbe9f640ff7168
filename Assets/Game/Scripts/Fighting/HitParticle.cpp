/*
 * Sends a bullet's hit effect back to its pool when the particles end.
 */
#include "Assets/Game/Scripts/Fighting/HitParticle.h"

#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/ObjectPooling.h"

namespace Assets::Game::Scripts::Fighting {

void HitParticle::Start() {
    // Without this action the system stops silently and OnParticleSystemStopped is not called.
    hitParticle->main.stopAction = engine::ParticleSystemStopAction::Callback;
}

void HitParticle::OnParticleSystemStopped() {
    Managers::ObjectPooling::Instance->SendObjectToPool(gameObject(), kPoolKey);
}

} // namespace Assets::Game::Scripts::Fighting
