#pragma once

namespace looplegion {

// Adds the "enemies" section to the end-of-run dump: the player's commander's health, every
// enemy soldier of the active level (patrol commanders and recruits, base defenders) with its
// position, state, health and target, each zone's posts with who holds them, the player's base
// defenders, and the navigation mesh's tile count. Idempotent.
void AddEnemyStateSection();

} // namespace looplegion
