#pragma once

namespace looplegion {

// Adds the "economy" section (wallet, carried medals, carried load and capacity, medals lying out) and the
// "territory" section (every zone's shape, owner and capturable flag, every tile's owner, every team's active
// flag) to the end-of-run dump. Both read the active level only. Idempotent.
void AddTerritoryStateSections();

} // namespace looplegion
