/*
 * Start launches a routine that waits, plays the particles and then gives each receiver found in
 * the scene stress by its distance. Receivers and positions are read after the delay, so movement
 * during the wait counts.
 */
#include "Assets/Game/Scripts/TraumaInducer.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/StressReceiver.h"

void TraumaInducer::PlayParticles() {
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Play();
    }
}

float TraumaInducer::StressAt(float distance) const {
    if (distance > Range) {
        return 0.0f;
    }
    const float share = std::clamp(distance / Range, 0.0f, 1.0f);
    // The falloff is quadratic: at 22.5 of 45 units the share is 0.5, and 0.75 of 0.6 gives 0.45.
    return (1.0f - share * share) * MaximumStress;
}

void TraumaInducer::Start() {
    StartCoroutine(Act());
}

engine::Coroutine TraumaInducer::Act() {
    co_await engine::WaitForSeconds{Delay};
    PlayParticles();
    for (StressReceiver* receiver : engine::FindObjectsOfType<StressReceiver>()) {
        receiver->InduceStress(
            StressAt(engine::Vector3::Distance(receiver->transform()->position(), transform()->position())));
    }
}
