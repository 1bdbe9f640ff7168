#pragma once

// Registers the player's commander, squad and soldier types (and the combat types they stand on).
// Idempotent.
void RegisterSquadTypes();
