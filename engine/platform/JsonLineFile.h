#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// An event log of one JSON object per line, in a file of the data folder. The folder is looked up
// at every append, so a changed data folder is followed. Texts are escaped by the JSON writer
// (invalid UTF-8 is replaced), so each line parses on its own.
class JsonLineFile {
public:
    explicit JsonLineFile(std::string fileName);

    const std::string& fileName() const { return fileName_; }
    // Writes {"time": ISO-8601 UTC with milliseconds, "kind": kind, ...fields}; false when it failed
    // (logged).
    bool Append(std::string_view kind, const nlohmann::ordered_json& fields) const;

private:
    std::string fileName_;
};

} // namespace engine
