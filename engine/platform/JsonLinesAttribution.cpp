/*
 * Packs a custom event's name and values into one log line.
 */
#include "engine/platform/JsonLinesAttribution.h"

#include <utility>

namespace engine {

JsonLinesAttribution::JsonLinesAttribution(std::string fileName) : file_(std::move(fileName)) {
}

void JsonLinesAttribution::CustomEvent(std::string name, std::map<std::string, std::string> values) {
    nlohmann::ordered_json fields;
    fields["name"] = std::move(name);
    // Set before the loop, so an event without values still writes "values": {} instead of lacking
    // the key.
    fields["values"] = nlohmann::ordered_json::object();
    for (auto& [key, value] : values) {
        fields["values"][key] = std::move(value);
    }
    file_.Append("CustomEvent", fields);
}

} // namespace engine
