#pragma once

namespace engine {

// Registers the audio types with the type registry and installs the audio system (AfterUpdate 40).
// Idempotent. Picking a device is AudioSystem::Initialise's job.
void RegisterAudioTypes();

} // namespace engine
