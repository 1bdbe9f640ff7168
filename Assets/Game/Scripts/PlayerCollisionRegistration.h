#pragma once

// Registers the player characters' senses, the capacity label and the not-enough-money pop-up
// (and the squad and economy types they stand on). Idempotent.
void RegisterPlayerCollisionTypes();
