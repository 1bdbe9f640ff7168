#pragma once

namespace engine {

// Where File::WriteAllText pretends the process died, for tests of crash safety.
enum class FaultPoint {
    None,
    // The temporary file is written and synced, the target is not replaced.
    BeforeRename,
    // The target is replaced but syncing its folder fails.
    FolderSync,
};

} // namespace engine
