#pragma once

// Registers the level manager, the game-state handlers, the heads-up display and the menu
// components. Idempotent.
void RegisterLevelTypes();
