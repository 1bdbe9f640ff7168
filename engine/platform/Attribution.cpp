/*
 * Keeps one owned attribution sink in a static slot that Get() fills on demand, so CustomEvent has
 * a target even before Set is called.
 */
#include "engine/platform/Attribution.h"

#include <utility>

#include "engine/platform/JsonLinesAttribution.h"

namespace engine {

namespace {

std::unique_ptr<IAttribution>& Sink() {
    static std::unique_ptr<IAttribution> sink;
    return sink;
}

} // namespace

void Attribution::Set(std::unique_ptr<IAttribution> sink) {
    Sink() = std::move(sink);
}

IAttribution& Attribution::Get() {
    std::unique_ptr<IAttribution>& sink = Sink();
    if (!sink) {
        // Runs on first use, and again on the first use after Set(nullptr).
        sink = std::make_unique<JsonLinesAttribution>();
    }
    return *sink;
}

void Attribution::CustomEvent(std::string name, std::map<std::string, std::string> values) {
    Get().CustomEvent(std::move(name), std::move(values));
}

} // namespace engine
