#pragma once

// Registers the enemy squads, their senses, patrols, smart groups and base defenders, the
// player's base defenders, both kinds of base controller, the level's navigation mesh and the
// health bars that show a character's hits. Idempotent.
void RegisterEnemyTypes();
