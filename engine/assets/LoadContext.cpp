/*
 * Implements the error reporting shared by file readers: the context keeps a stack of JSON steps,
 * and Error stamps each message with the file and the path at that moment.
 */
#include "engine/assets/LoadContext.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string LoadError::ToString() const {
    // Gives "level.json: at /children/0: message", or "level.json: message" when the path is
    // empty.
    return file + (path.empty() ? std::string() : ": at " + path) + ": " + message;
}

std::string LoadContext::path() const {
    std::string out;
    for (const std::string& step : steps_) {
        out += "/" + step;
    }
    return out;
}

void LoadContext::Error(std::string message) {
    errors_.push_back(LoadError{file_, path(), std::move(message)});
}

void LoadContext::Append(const std::vector<LoadError>& errors) {
    errors_.insert(errors_.end(), errors.begin(), errors.end());
}

// The base context knows no objects, so a reference is an error unless a derived class resolves
// it.
Object* LoadContext::ResolveReference(const Json&) {
    Error("references cannot be used here");
    return nullptr;
}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: {
        std::string text = value.get<std::string>();
        // Long text is cut to 37 characters plus three dots, so at most 40 appear in a message.
        if (text.size() > 40) {
            text = text.substr(0, 37) + "...";
        }
        return "the string \"" + text + "\"";
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "the number " + value.dump();
    case Json::value_t::array:
        return "a list of " + std::to_string(value.size());
    case Json::value_t::object:
        return "an object";
    default:
        return "an unsupported value";
    }
}

} // namespace engine
