#pragma once

#include <string>

namespace looplegion {

// The game's hook into start-up, called once after every engine module has registered: the game
// registers its types, loop systems and StateDump sections here. The game library provides these
// by replacing GameRegistration.cpp; the runner never changes for it.
void RegisterGameTypes();

// The scene a run loads when --scene is not given.
std::string DefaultScenePath();

} // namespace looplegion
