#pragma once

#include <string>

#include "app/CommandLine.h"

namespace looplegion {

// Start-up in one place, in this order: platform overrides (data folder, device memory), the
// content root, every engine module's type registration, the game's registration hook, the seed,
// then the scene. Graphics and audio are the runner's, as they depend on a display.
class Bootstrap {
public:
    // Everything before the scene; idempotent where the engine is.
    static void Prepare(const RunOptions& options);
    static void RegisterEngineTypes();
    // Loads the scene now; false with the loader's message.
    static bool LoadScene(const RunOptions& options, std::string& error);
};

} // namespace looplegion
