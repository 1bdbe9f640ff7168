#pragma once

#include <string>

#include "engine/platform/RuntimePlatform.h"

namespace engine {

// Facts about the machine the game runs on. Process-wide; main thread only.
class SystemInfo {
public:
    // Physical memory in megabytes (MiB): the override if set, else /proc/meminfo's MemTotal,
    // else sysconf; 0 when nothing answers.
    static int systemMemorySize();
    // For tests and --memory-mb; a value <= 0 clears the override.
    static void SetSystemMemorySizeOverride(int megabytes);

    // The platform this build was compiled for.
    static RuntimePlatform platform();
    // The vendor's product name when the firmware reports one, else the CPU architecture.
    static std::string deviceModel();
};

} // namespace engine
