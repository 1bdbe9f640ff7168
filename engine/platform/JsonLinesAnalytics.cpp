/*
 * Turns each progression event into one appended log line; the caller is not told when the write
 * fails.
 */
#include "engine/platform/JsonLinesAnalytics.h"

#include <utility>

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::string fileName) : file_(std::move(fileName)) {
}

void JsonLinesAnalytics::ProgressionEvent(std::string status, std::string name) {
    file_.Append("ProgressionEvent", {{"status", std::move(status)}, {"name", std::move(name)}});
}

} // namespace engine
