#pragma once

// Registers the wallet, the collectable effect and the star medal (and the combat types they stand
// on). Idempotent.
void RegisterEconomyTypes();
