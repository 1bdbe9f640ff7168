#pragma once

namespace engine {

// Adds the "engine" section to StateDump: frame count and times, the running scenes' names and
// object counts, the random stream's state, and a checksum of every object's name, active flag and
// world position (equal runs give equal checksums). Idempotent.
void AddEngineStateSection();

} // namespace engine
