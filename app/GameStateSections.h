#pragma once

namespace looplegion {

// Adds the game's sections to the end-of-run dump: both managers' game state, money, the level
// counters, the active level child and the stored preferences the game uses. Idempotent.
void AddGameStateSections();

} // namespace looplegion
