#pragma once

#include <string>

#include "engine/platform/IAnalytics.h"
#include "engine/platform/JsonLineFile.h"

namespace engine {

// Default analytics sink: {"time", "kind": "ProgressionEvent", "status", "name"} lines in a data-folder file.
class JsonLinesAnalytics : public IAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::string fileName = kFileName);

    void ProgressionEvent(std::string status, std::string name) override;

private:
    JsonLineFile file_;
};

} // namespace engine
