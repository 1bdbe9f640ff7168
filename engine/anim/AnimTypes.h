#pragma once

namespace engine {

// Registers the animation and particle types, enumerations and records with the type registry and
// installs the animation (AfterUpdate 20) and particle (AfterUpdate 30) systems. Idempotent.
void RegisterAnimTypes();

} // namespace engine
