#pragma once

namespace engine {

// Registers NavMeshAgent and the NavMeshBuildSettings record, and hooks the agents' movement into
// the frame loop (LoopPhase::AfterUpdate, order 10). Idempotent; registers the physics types too.
void RegisterNavTypes();

} // namespace engine
