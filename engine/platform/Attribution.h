#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/platform/IAttribution.h"

namespace engine {

// The process-wide attribution sink (a JsonLinesAttribution until one is set). Main thread only.
class Attribution {
public:
    // Takes ownership; null restores a fresh JsonLinesAttribution.
    static void Set(std::unique_ptr<IAttribution> sink);
    static IAttribution& Get();

    static void CustomEvent(std::string name, std::map<std::string, std::string> values);
};

} // namespace engine
