/*
 * Runs particle systems: enabled ones sit in a shared list, and SimulateAll steps each by its
 * frame time. A step first ages and moves existing particles, then emits new ones for the time
 * covered, and finally runs the stop action once emission has ended and no particle remains. Three
 * flags carry the state: emitting_ while particles are being made, finishing_ while a one-shot's
 * last particles live out, and stopPending_ while a stop action is still owed.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/AnimTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f; // units per second squared, the same everywhere in the game
// A frame far longer than a cycle should not spin through thousands of cycles.
constexpr int kMaxCyclesPerStep = 16;

// Holds raw pointers, so a system has to leave the list before it is freed.
std::vector<ParticleSystem*>& Live() {
    static std::vector<ParticleSystem*> live;
    return live;
}

// Does nothing when the system is absent, so OnDestroy may follow OnDisable.
void Leave(ParticleSystem* system) {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), system), live.end());
}

} // namespace

const std::vector<ParticleSystem*>& ParticleSystem::liveSystems() {
    return Live();
}

void ParticleSystem::Awake() {
    random_.InitState(Random::NextUInt());
}

void ParticleSystem::OnEnable() {
    RegisterAnimTypes();
    Live().push_back(this);
    if (main.playOnAwake) {
        PlaySelf();
    }
}

// Dropping stopPending_ means a system disabled midway never runs its stop action for that play.
void ParticleSystem::OnDisable() {
    Leave(this);
    particles_.clear();
    emitting_ = false;
    finishing_ = false;
    stopPending_ = false;
}

void ParticleSystem::OnDestroy() {
    Leave(this);
}

// A one-shot that ran out counts as playing until its last particle dies; after Stop this is false
// at once, even with particles still in flight.
bool ParticleSystem::isPlaying() const {
    return emitting_ || (finishing_ && !particles_.empty());
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->PlaySelf();
    }
}

// Calling this while emitting changes nothing; otherwise the cycle restarts at zero and a new stop
// action is owed. Particles left from an earlier play stay.
void ParticleSystem::PlaySelf() {
    if (emitting_) {
        return;
    }
    emitting_ = true;
    finishing_ = false;
    stopPending_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
}

// Ends emission only. Live particles keep moving, and stopPending_ stays set so that Simulate can
// finish the system once they are gone.
void ParticleSystem::Stop(bool withChildren) {
    const auto stop = [](ParticleSystem& system) {
        system.emitting_ = false;
        system.finishing_ = false;
    };
    if (!withChildren) {
        stop(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
        stop(*system);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        particles_.clear();
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
        system->particles_.clear();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

void ParticleSystem::Spawn() {
    // At the cap new particles are dropped, not queued.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) {
        return;
    }
    Particle particle;
    particle.startLifetime = main.startLifetime.Pick(random_);
    // Move divides by the start lifetime to get the age, so only positive ones may enter the list.
    if (particle.startLifetime <= 0.0f) {
        return;
    }
    Vector3 position;
    Vector3 direction;
    shape.Sample(random_, position, direction);
    const float speed = main.startSpeed.Pick(random_);
    const Transform& frame = *transform();
    // World particles are placed once and then ignore the transform; local ones keep their local
    // position and follow it as it moves.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        particle.simulatedPosition = frame.TransformPoint(position);
        particle.velocity = frame.TransformDirection(direction) * speed;
        particle.position = particle.simulatedPosition;
    } else {
        particle.simulatedPosition = position;
        particle.velocity = direction * speed;
        particle.position = frame.TransformPoint(position);
    }
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = main.startSize.Pick(random_);
    particle.startColor = main.startColor;
    particle.size = particle.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.start : 1.0f);
    particle.color = particle.startColor *
                     (colorOverLifetime.enabled ? colorOverLifetime.gradient.Evaluate(0.0f) : Color::white());
    particles_.push_back(particle);
}

void ParticleSystem::Move(float seconds) {
    const Transform& frame = *transform();
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Vector3 down = Vector3(0.0f, -kGravity * main.gravityModifier, 0.0f);
    // Local velocities need gravity in local axes, so that particles still fall towards world down
    // when the system is rotated.
    const Vector3 gravity = local ? frame.InverseTransformVector(down) : down;
    // Expired particles go first, so the ages computed below stay under 1.
    std::erase_if(particles_, [seconds](Particle& particle) {
        particle.remainingLifetime -= seconds;
        return particle.remainingLifetime <= 0.0f;
    });
    for (Particle& particle : particles_) {
        particle.velocity += gravity * seconds;
        particle.simulatedPosition += particle.velocity * seconds;
        particle.position =
            local ? frame.TransformPoint(particle.simulatedPosition) : particle.simulatedPosition;
        // With a 5 s lifetime and 2 s remaining, age is 1 - 2/5 = 0.6; a size going from 1 to 0 is
        // then 0.4 of the start size.
        const float age = 1.0f - particle.remainingLifetime / particle.startLifetime;
        if (sizeOverLifetime.enabled) {
            particle.size = particle.startSize *
                            (sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * age);
        }
        if (colorOverLifetime.enabled) {
            particle.color = particle.startColor * colorOverLifetime.gradient.Evaluate(age);
        }
    }
}

// Covers the half-open span [from, to) of one cycle, so a burst on the border between two steps
// fires once.
void ParticleSystem::EmitOver(float from, float to) {
    if (!emission.enabled || to <= from) {
        return;
    }
    // The fraction carries over between steps: at 10 per second and 0.016 s steps, 0.16 is added
    // each time, and the seventh step reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += std::max(0.0f, emission.rateOverTime) * (to - from);
    const auto steady = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(steady);
    Emit(steady);
    for (const ParticleBurst& burst : emission.bursts) {
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    // A stopped system without particles still has to get past here while its stop action is owed.
    if (particles_.empty() && !emitting_ && !stopPending_) {
        return;
    }
    // Moving comes before emitting, so new particles are first drawn where they spawned.
    Move(seconds);
    if (emitting_) {
        // Keeps the fmod below from dividing by zero.
        const float duration = std::max(main.duration, 1e-3f);
        float from = time_;
        float to = time_ + seconds;
        if (main.looping) {
            // Splits the step at cycle ends: with a duration of 5, going from 4.5 to 5.5 emits
            // over [4.5, 5) and then [0, 0.5).
            for (int cycle = 0; to >= duration && cycle < kMaxCyclesPerStep; ++cycle) {
                EmitOver(from, duration);
                to -= duration;
                from = 0.0f;
            }
            // Changes `to` only when the cycle cap ended the loop; the whole cycles left over are
            // skipped without emitting.
            to = std::fmod(to, duration);
            EmitOver(from, to);
            time_ = to;
        } else {
            EmitOver(from, std::min(to, duration));
            time_ = std::min(to, duration);
            if (to >= duration) {
                emitting_ = false;
                finishing_ = true;
            }
        }
    }
    if (!emitting_ && particles_.empty() && stopPending_) {
        Finish();
    }
}

void ParticleSystem::Finish() {
    // Cleared before the action runs, so a callback that calls Play again keeps the flags it sets.
    stopPending_ = false;
    finishing_ = false;
    switch (main.stopAction) {
    case ParticleSystemStopAction::None:
        break;
    case ParticleSystemStopAction::Disable:
        gameObject()->SetActive(false);
        break;
    case ParticleSystemStopAction::Destroy:
        Object::Destroy(gameObject());
        break;
    case ParticleSystemStopAction::Callback: {
        // Collected as handles up front, because a callback may destroy other receivers; those
        // come back null and are skipped.
        std::vector<Ref<Behaviour>> receivers;
        for (Behaviour* behaviour : GetComponents<Behaviour>()) {
            receivers.emplace_back(behaviour);
        }
        for (const Ref<Behaviour>& receiver : receivers) {
            if (Behaviour* behaviour = receiver.get()) {
                try {
                    behaviour->OnParticleSystemStopped();
                } catch (const std::exception& error) {
                    Log::Error("\"" + gameObject()->name() +
                               "\": OnParticleSystemStopped failed: " + error.what());
                }
            }
        }
        break;
    }
    }
}

void ParticleSystem::SimulateAll() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Works on a copy, since stop actions can enable or disable systems and so alter the shared
    // list mid-loop. A system disabled earlier in the pass is skipped, and one enabled during it
    // waits for the next call.
    std::vector<Ref<ParticleSystem>> live(Live().begin(), Live().end());
    for (const Ref<ParticleSystem>& entry : live) {
        ParticleSystem* system = entry.get();
        if (system != nullptr && system->isActiveAndEnabled()) {
            system->Simulate(system->main.useUnscaledTime ? unscaled : scaled);
        }
    }
}

} // namespace engine
