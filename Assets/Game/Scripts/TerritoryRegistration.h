#pragma once

// Registers the teams, map tiles and enemy soldier colour types. Idempotent.
void RegisterTerritoryTypes();
