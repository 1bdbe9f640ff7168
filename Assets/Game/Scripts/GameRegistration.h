#pragma once

// Registers every game type with the engine's type registry (fields under the names data files
// use, bindable operations), the game's enumerations, and the frame systems the game relies on.
// Idempotent.
void RegisterGameTypes();
