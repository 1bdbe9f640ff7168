#pragma once

#include "engine/anim/ParticleRange.h"
#include "engine/core/Color.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
// What happens once a system has stopped and its last particle has died. Callback sends
// OnParticleSystemStopped to every Behaviour of the system's object.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

// A particle system's timing and the start values of its particles.
struct ParticleMainModule {
    float duration = 5.0f; // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;            // plays whenever the object becomes active
    ParticleRange startLifetime = 5.0f; // seconds
    ParticleRange startSpeed = 5.0f;    // units per second along the shape's direction
    ParticleRange startSize = 1.0f;     // units
    Color startColor = Color::white();
    float gravityModifier = 0.0f; // times 9.81 units/s² downwards
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

} // namespace engine
