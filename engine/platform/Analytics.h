#pragma once

#include <memory>
#include <string>

#include "engine/platform/IAnalytics.h"

namespace engine {

// The process-wide analytics sink (a JsonLinesAnalytics until one is set). Main thread only.
class Analytics {
public:
    // Takes ownership; null restores a fresh JsonLinesAnalytics.
    static void Set(std::unique_ptr<IAnalytics> sink);
    static IAnalytics& Get();

    static void ProgressionEvent(std::string status, std::string name);
};

} // namespace engine
