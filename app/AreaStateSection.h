#pragma once

namespace looplegion {

// Adds the "areas" section (every build area's state, price, paid amount and fill) and the "hud"
// section (the texts the player reads: level, money, the capacity label over the commander) to
// the end-of-run dump. Idempotent.
void AddAreaStateSections();

} // namespace looplegion
