#pragma once

#include <vector>

#include "engine/anim/Particle.h"
#include "engine/anim/ParticleColorOverLifetimeModule.h"
#include "engine/anim/ParticleEmissionModule.h"
#include "engine/anim/ParticleMainModule.h"
#include "engine/anim/ParticleShapeModule.h"
#include "engine/anim/ParticleSizeOverLifetimeModule.h"
#include "engine/core/RandomStream.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// CPU particles, simulated by the frame loop after Update; the renderer draws `particles()` of the
// systems in `liveSystems()`. Playing: emitting (within its duration, or looping). Stop ends the
// emission; live particles run out their lives, and when the last has died the stop action runs.
// Randomness comes from a stream seeded from engine::Random when the system wakes.
class ParticleSystem : public Behaviour {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetimeModule colorOverLifetime;
    ParticleSizeOverLifetimeModule sizeOverLifetime;

    // Play starts a new emission cycle unless already playing. With children, the active particle
    // systems below this object follow (Play) or all of them do (Stop, Clear).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes every live particle; a stopped system then counts as finished at its next step.
    void Clear(bool withChildren = true);
    // Makes `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);

    // Emitting, or past a non-looping cycle's end with particles still alive.
    bool isPlaying() const;
    bool isEmitting() const { return emitting_; }
    // Not playing and no particle left.
    bool isStopped() const { return !isPlaying() && particles_.empty(); }
    float time() const { return time_; } // seconds into the current cycle
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Moves the system on by `seconds`: ages, moves and removes particles, emits, runs the stop
    // action when it has just finished.
    void Simulate(float seconds);
    // Simulates every active system by this frame's time; the frame loop's particle system.
    static void SimulateAll();
    // Systems active and enabled right now, in the order they went live; changes as systems are
    // enabled and disabled.
    static const std::vector<ParticleSystem*>& liveSystems();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlaySelf();
    void Move(float seconds);
    void EmitOver(float from, float to);
    void Spawn();
    void Finish();

    RandomStream random_;
    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f; // fraction of a particle owed by the steady rate
    bool emitting_ = false;
    bool finishing_ = false;   // ran out (not stopped): still playing while particles live
    bool stopPending_ = false; // played since the stop action last ran
};

} // namespace engine
