#pragma once

// Registers the combat types (pool, health, upgrades, animator facade, weapon and bullets) and
// the engine modules they stand on. Idempotent.
void RegisterCombatTypes();
