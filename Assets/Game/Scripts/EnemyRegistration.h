#pragma once

// Registers the enemy squads, their senses, patrols, smart groups and base defenders, the player's
// base defenders, both kinds of base controller and the level's navigation mesh. Idempotent.
void RegisterEnemyTypes();
