#pragma once

// Registers every engine module the game's components build on (base, tweens, physics,
// animation, rendering, interface). Idempotent; each game registration table calls it first, so
// any one table works on its own (tests register just the tables they need).
void RegisterEngineTypesForGame();
