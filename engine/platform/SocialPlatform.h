#pragma once

#include <memory>

#include "engine/platform/ISocialPlatform.h"

namespace engine {

// The process-wide social platform service (a JsonLinesSocialPlatform until one is set). Main thread only.
class SocialPlatform {
public:
    // Takes ownership; null restores a fresh JsonLinesSocialPlatform.
    static void Set(std::unique_ptr<ISocialPlatform> sink);
    static ISocialPlatform& Get();

    static void Initialise();
};

} // namespace engine
