#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The per-user folder where everything persistent lives (preferences, saves, event logs).
// Resolved at every call, in this order: the override (--data-dir), $LOOPLEGION_DATA_DIR, SDL's
// preference path, $HOME/.local/share/looplegion. Process-wide; main thread only.
class DataFolder {
public:
    // The folder, created if missing (a failure to create it is logged; the path is returned anyway).
    static std::filesystem::path path();
    static std::filesystem::path PathOf(std::string_view fileName);

    // An empty path clears the override.
    static void SetOverride(std::filesystem::path folder);
    static void ClearOverride();

    static constexpr const char* kEnvironmentVariable = "LOOPLEGION_DATA_DIR";
};

} // namespace engine
