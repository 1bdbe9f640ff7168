#pragma once

namespace looplegion {

// Adds the "squad" section to the end-of-run dump: the commander's position, state and target, the
// squad's size and member positions (chain order), and the health of every enemy-layer target in the
// active level, keyed by zone and name. Idempotent.
void AddSquadStateSection();

} // namespace looplegion
