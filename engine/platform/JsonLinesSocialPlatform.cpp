/*
 * Stands in for a social service by appending one line without extra fields per initialisation.
 */
#include "engine/platform/JsonLinesSocialPlatform.h"

#include <utility>

namespace engine {

JsonLinesSocialPlatform::JsonLinesSocialPlatform(std::string fileName) : file_(std::move(fileName)) {
}

void JsonLinesSocialPlatform::Initialise() {
    file_.Append("Initialise", nlohmann::ordered_json::object());
}

} // namespace engine
