#pragma once

namespace looplegion {

// Adds the "squad" section to the end-of-run dump: the commander's position, state and target, the
// squad's size and member positions (chain order), and the health of every live enemy-layer target
// in the active level. Idempotent.
void AddSquadStateSection();

} // namespace looplegion
