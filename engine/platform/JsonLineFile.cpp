/*
 * Builds one JSON object per event, stamped with the current UTC time, and appends it as a single
 * line to a file in the data folder.
 */
#include "engine/platform/JsonLineFile.h"

#include <chrono>
#include <utility>

#include "engine/platform/DataFolder.h"
#include "engine/platform/File.h"
#include "engine/platform/Timestamp.h"

namespace engine {

JsonLineFile::JsonLineFile(std::string fileName) : fileName_(std::move(fileName)) {
}

bool JsonLineFile::Append(std::string_view kind, const nlohmann::ordered_json& fields) const {
    nlohmann::ordered_json line;
    line["time"] = FormatIso8601Utc(std::chrono::system_clock::now());
    line["kind"] = kind;
    // A field called "time" or "kind" overwrites the value set above but keeps its leading
    // position.
    for (const auto& [key, value] : fields.items()) {
        line[key] = value;
    }
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    return File::AppendText(DataFolder::PathOf(fileName_), text);
}

} // namespace engine
