/*
 * Keeps a table of integers in memory and mirrors it to a JSON file. The constructor loads the
 * file once; later reads use the table alone, and a change is made in the table first and then
 * written out as a whole by Save. Parsing is all or nothing: one bad value rejects the file. Load
 * then tries to copy the file aside, and if that fails it sets held_, which makes Save refuse to
 * write for the life of the object.
 */
#include "engine/platform/PreferenceStore.h"

#include <limits>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/File.h"

namespace engine {

namespace {

using Table = std::map<std::string, std::int32_t>;

// Accepts only JSON integers that fit: 2147483647 passes, while 2147483648 and 1.0 give nullopt.
std::optional<std::int32_t> AsInt32(const nlohmann::json& value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // is_number_integer is also true for unsigned values, so this test must come first; otherwise
    // a number beyond the int64 range would be converted to signed before its range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(kMax) ? std::optional(static_cast<std::int32_t>(number))
                                                          : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= kMin && number <= kMax ? std::optional(static_cast<std::int32_t>(number))
                                                : std::nullopt;
    }
    return std::nullopt;
}

// On failure fills `problem` with a reason fit for the log.
std::optional<Table> Parse(const std::string& text, std::string& problem) {
    // The false argument turns exceptions off, so a syntax error comes back as a discarded value.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        problem = text.empty() ? "the file is empty" : "not valid JSON, truncated or garbled";
        return std::nullopt;
    }
    if (!document.is_object()) {
        problem = std::string("expected an object of keys to integers, found ") + document.type_name();
        return std::nullopt;
    }
    Table values;
    for (const auto& [key, value] : document.items()) {
        const std::optional<std::int32_t> number = AsInt32(value);
        if (!number) {
            problem = "the value of \"" + key + "\" is not a 32-bit integer";
            return std::nullopt;
        }
        values.emplace(key, *number);
    }
    return values;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

bool PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    values_[key] = value;
    return Save();
}

bool PreferenceStore::DeleteKey(const std::string& key) {
    // Deleting an absent key skips the write and counts as success, even while held_ is set.
    if (values_.erase(key) == 0) {
        return true;
    }
    return Save();
}

bool PreferenceStore::DeleteAll() {
    values_.clear();
    return Save();
}

void PreferenceStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) {
        return;
    }
    // A provisional reason; Parse overwrites it when the text could be read but was rejected.
    std::string problem = File::Exists(file_) ? "the file cannot be read" : "it is not a plain file";
    if (const std::optional<std::string> text = File::ReadAllText(file_)) {
        if (std::optional<Table> values = Parse(*text, problem)) {
            values_ = std::move(*values);
            return;
        }
    }
    std::string copyProblem;
    const std::optional<std::filesystem::path> sideline =
        File::CopyToSideline(file_, "corrupt", &copyProblem);
    // Once a copy exists, the next Save may replace the damaged file; without one, Save stays
    // blocked.
    held_ = !sideline;
    Log::Warning("Stored preferences file " + file_.string() + " is damaged (" + problem + "); " +
                 (sideline ? "set aside as " + sideline->string() + "; starting with empty preferences"
                           : "it cannot be set aside (" + copyProblem +
                                 "), so it is left as it is and this run's preferences stay in memory"));
}

bool PreferenceStore::Save() const {
    if (held_) {
        return false;
    }
    // Starts as an object so that an empty table is written as {} and not as null, which Parse
    // would reject.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        document[key] = value;
    }
    return File::WriteAllText(file_,
                              document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

} // namespace engine
