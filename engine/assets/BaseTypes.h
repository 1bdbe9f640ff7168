#pragma once

namespace engine {

// Registers the object model's own types ("Component", "Behaviour", "Transform", "GameObject")
// and installs the scene loader. Idempotent; call before any module's registration.
void RegisterBaseTypes();

} // namespace engine
