/*
 * Keeps a table of encoded values in memory and mirrors it to a JSON file guarded by a digest.
 * Loading parses the file, checks the digest and rebuilds the table from the accepted record;
 * saving goes the other way, from table to record to digest to file. A file that fails either
 * check is copied aside before it is replaced. If that copy fails, fileHeld makes SaveProgress do
 * nothing until ResetProgress or Reload clears it.
 */
#include "Assets/Game/Scripts/SaveLoad.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/File.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

// Shapes the digest's input as well as the file's layout: another value would make existing files
// with entries fail their check.
constexpr int kIndent = 4;
constexpr const char* kTamperedMessage = "File tampering detected. Resetting Progress";
constexpr const char* kLoadedMessage = "Game Load Successful: ";
constexpr const char* kCreatedMessage = "New Game Creation Successful: ";

struct State {
    // Keeps insertion order, so entries are saved in the order their keys were first stored.
    nlohmann::ordered_map<std::string, std::string> _dictionary;
    SaveLoad::SavedInformation _savedInformation;
    bool isProgressLoaded = false;
    // The file on disk could be neither read nor copied aside: it is left exactly as it is, and
    // this run's progress stays in memory.
    bool fileHeld = false;
};

State& state() {
    static State instance;
    return instance;
}

// The digest's input: the entry list rendered by itself, the same way for saving and checking.
std::string RenderEntries(const std::vector<SaveLoad::DictionaryParsing>& entries) {
    OrderedJson list = OrderedJson::array();
    for (const SaveLoad::DictionaryParsing& entry : entries) {
        // ordered_json keeps _key before _value, so equal entries always give the digest equal
        // bytes.
        list.push_back({{"_key", entry._key}, {"_value", entry._value}});
    }
    return list.dump(kIndent);
}

std::string RenderRecord(const SaveLoad::SavedInformation& record) {
    OrderedJson json;
    json["hashValue"] = record.hashValue;
    // Inside the record the list is indented one level deeper than the hashed text, which is why a
    // check renders the entries again instead of hashing the file.
    json["_savedData"] = OrderedJson::parse(RenderEntries(record._savedData));
    return json.dump(kIndent);
}

// Null when the text is not a save record: bad syntax, wrong member kinds, missing members.
std::optional<SaveLoad::SavedInformation> ParseRecord(const std::string& text) {
    // With exceptions turned off, bad syntax yields a discarded value, which is not an object and
    // fails the next test.
    const OrderedJson json = OrderedJson::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("hashValue") || !json["hashValue"].is_string() ||
        !json.contains("_savedData") || !json["_savedData"].is_array()) {
        return std::nullopt;
    }
    SaveLoad::SavedInformation record;
    record.hashValue = json["hashValue"].get<std::string>();
    for (const OrderedJson& entry : json["_savedData"]) {
        if (!entry.is_object() || !entry.contains("_key") || !entry["_key"].is_string() ||
            !entry.contains("_value") || !entry["_value"].is_string()) {
            // One malformed entry rejects the whole record; an empty list is accepted.
            return std::nullopt;
        }
        record._savedData.push_back({entry["_key"].get<std::string>(), entry["_value"].get<std::string>()});
    }
    return record;
}

void HoldFile(const std::filesystem::path& path, const std::string& why) {
    state().fileHeld = true;
    engine::Log::Error("The save file " + path.string() + " " + why +
                       "; it is left as it is and this run's progress stays in memory");
}

// Keeps a copy of the rejected file, then starts from the (empty) table; without a copy the file
// is not touched.
void ResetFromBadFile(const std::filesystem::path& path) {
    std::string problem;
    if (!engine::File::CopyToSideline(path, "corrupt", &problem)) {
        HoldFile(path, "failed its check and cannot be set aside (" + problem + ")");
        return;
    }
    // The copy must exist before this: in the other order a failed copy would lose the player's
    // only file.
    engine::File::Delete(path);
    try {
        SaveLoad::SaveProgress();
    } catch (const std::runtime_error&) {
        // Logged by the writer; the table stays in memory and the next save tries again.
    }
    // Progress is lost: worth a line in every run, headless too.
    engine::Log::Warning(kTamperedMessage);
}

} // namespace

// Returns normally without writing while the file is held, so a return without an exception does
// not prove the data reached the disk.
void SaveLoad::SaveProgress() {
    State& s = state();
    if (s.fileHeld) {
        return;
    }
    // The record outlives each save, so without this the entries would be appended a second time.
    s._savedInformation._savedData.clear();
    for (const auto& [key, value] : s._dictionary) {
        s._savedInformation._savedData.push_back({key, value});
    }
    s._savedInformation.hashValue = HashGenerator(RenderEntries(s._savedInformation._savedData));
    if (!engine::File::WriteAllText(GetPath(), RenderRecord(s._savedInformation))) {
        throw std::runtime_error("could not write the save file " + GetPath().string());
    }
}

void SaveLoad::LoadProgress() {
    State& s = state();
    const std::filesystem::path path = GetPath();
    std::error_code error;
    const bool present = std::filesystem::exists(path, error);
    // Cleared first, so that a held file leaves an empty record and the table starts empty.
    s._savedInformation = {};
    if (present && !engine::File::Exists(path)) {
        HoldFile(path, "is not a plain file");
    } else if (present) {
        const std::optional<std::string> text = engine::File::ReadAllText(path);
        std::optional<SavedInformation> record = text ? ParseRecord(*text) : std::nullopt;
        // Tested before the record, which is also empty when there is no text: an unreadable file
        // is held, an unparsable one is reset.
        if (!text) {
            HoldFile(path, "cannot be read");
        } else if (!record) {
            ResetFromBadFile(path);
        } else if (HashGenerator(RenderEntries(record->_savedData)) != record->hashValue) {
            // Reached when an entry was changed but hashValue was not.
            ResetFromBadFile(path);
        } else {
            s._savedInformation = std::move(*record);
        }
        if (!s.fileHeld) {
            engine::Log::Info(kLoadedMessage + path.string());
        }
    } else {
        try {
            SaveProgress();
            engine::Log::Info(kCreatedMessage + path.string());
        } catch (const std::runtime_error&) {
            // Logged by the writer: the game runs on from memory and the next save tries again.
        }
    }
    // Rebuilt from the record after every outcome. If a key occurs twice the last value wins: A=1,
    // B=2, A=3 gives A=3, B=2.
    s._dictionary.clear();
    for (const DictionaryParsing& entry : s._savedInformation._savedData) {
        s._dictionary[entry._key] = entry._value;
    }
    // Set last, so an exception on the way here leaves the next access to load again.
    s.isProgressLoaded = true;
}

std::optional<std::filesystem::path> SaveLoad::SetAside(const std::string& key) {
    // Must come before the erase; a load afterwards would bring the bad key back from the file.
    EnsureLoaded();
    State& s = state();
    std::optional<std::filesystem::path> sideline;
    if (!s.fileHeld && engine::File::Exists(GetPath())) {
        std::string problem;
        sideline = engine::File::CopyToSideline(GetPath(), "corrupt", &problem);
        if (!sideline) {
            HoldFile(GetPath(), "holds a bad \"" + key + "\" and cannot be set aside (" + problem + ")");
        }
    }
    s._dictionary.erase(key);
    try {
        // After a failed copy the file is held, so this call writes nothing and the key is gone
        // from memory only.
        SaveProgress();
    } catch (const std::runtime_error&) {
        // Logged by the writer; the table stays in memory.
    }
    return sideline;
}

void SaveLoad::DeleteProgress() {
    const std::filesystem::path path = GetPath();
    if (engine::File::Exists(path)) {
        engine::File::Delete(path);
    }
}

void SaveLoad::ResetProgress() {
    DeleteProgress();
    State& s = state();
    s.fileHeld = false;
    s._dictionary.clear();
    s._savedInformation = {};
    // Without this the next access would run LoadProgress, which creates a new file at once.
    s.isProgressLoaded = true;
}

std::filesystem::path SaveLoad::GetPath() {
    return engine::DataFolder::PathOf(fileName + ".json");
}

std::string SaveLoad::HashGenerator(const std::string& saveContent) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(saveContent.data(), saveContent.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 digest failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xa7 becomes "a7", and the 32 bytes of SHA-256 become 64 digits.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0f]);
    }
    return out;
}

bool SaveLoad::isProgressLoaded() {
    return state().isProgressLoaded;
}

void SaveLoad::Reload() {
    // Drops unsaved values and the fileHeld flag along with the table.
    state() = State{};
}

void SaveLoad::EnsureLoaded() {
    if (!state().isProgressLoaded) {
        LoadProgress();
    }
}

// The pointer leads into the table, so use it before the next store, erase or load, which may move
// or destroy the string.
const std::string* SaveLoad::Find(const std::string& key) {
    const auto& table = state()._dictionary;
    const auto found = table.find(key);
    return found != table.end() ? &found->second : nullptr;
}

void SaveLoad::Store(const std::string& key, std::string value) {
    state()._dictionary[key] = std::move(value);
}
