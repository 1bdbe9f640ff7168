#pragma once

namespace engine {

// Registers the physics components with their fields and hooks the physics step into the frame
// loop (LoopPhase::PhysicsStep) plus a transform sync at every frame start. Idempotent.
void RegisterPhysicsTypes();

} // namespace engine
