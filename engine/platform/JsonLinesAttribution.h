#pragma once

#include <map>
#include <string>

#include "engine/platform/IAttribution.h"
#include "engine/platform/JsonLineFile.h"

namespace engine {

// Default attribution sink: {"time", "kind": "CustomEvent", "name", "values": {...}} lines in a
// data-folder file.
class JsonLinesAttribution : public IAttribution {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    explicit JsonLinesAttribution(std::string fileName = kFileName);

    void CustomEvent(std::string name, std::map<std::string, std::string> values) override;

private:
    JsonLineFile file_;
};

} // namespace engine
