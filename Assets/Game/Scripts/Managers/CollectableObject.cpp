/*
 * Starts a coroutine that waits for the end of the frame and then plays the particle effect.
 */
#include "Assets/Game/Scripts/Managers/CollectableObject.h"

namespace Assets::Game::Scripts::Managers {

void CollectableObject::PlayPickUpParticle() {
    StartCoroutine(PlayAtEndOfFrame());
}

engine::Coroutine CollectableObject::PlayAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    PickUpParticle->Play();
}

} // namespace Assets::Game::Scripts::Managers
