/*
 * Keeps one owned analytics sink in a static slot that Get() fills on demand, so ProgressionEvent
 * has a target even before Set is called.
 */
#include "engine/platform/Analytics.h"

#include <utility>

#include "engine/platform/JsonLinesAnalytics.h"

namespace engine {

namespace {

std::unique_ptr<IAnalytics>& Sink() {
    static std::unique_ptr<IAnalytics> sink;
    return sink;
}

} // namespace

void Analytics::Set(std::unique_ptr<IAnalytics> sink) {
    // Destroys the previous sink, so references from an earlier Get() dangle.
    Sink() = std::move(sink);
}

IAnalytics& Analytics::Get() {
    std::unique_ptr<IAnalytics>& sink = Sink();
    if (!sink) {
        sink = std::make_unique<JsonLinesAnalytics>();
    }
    return *sink;
}

void Analytics::ProgressionEvent(std::string status, std::string name) {
    Get().ProgressionEvent(std::move(status), std::move(name));
}

} // namespace engine
